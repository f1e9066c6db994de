# The real program at 80x25 in tmux: the start-up screen row by row, a display in a plain
# option and one in a "by Key" option, the print file's bytes, Esc back to the main menu
# and Esc out with exit code 0 and the terminal given back.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")
data=$2

e2e_start
cp "$data"/*.dat "$E2E_DIR"/
printf 'scale("Major",[1,2,3,4,5,6,7,8])\nstr("Major","Ionian")\nscale("Minor Pentatonic",[1,-3,4,5,-7,8])\n' \
  >"$E2E_DIR/scales.dat"
e2e_launch "MODARA_WAV=$E2E_DIR/sound.wav $modara"
e2e_wait_for "Choose Option" || e2e_fail "the main menu did not show"

shade=$(printf '░%.0s' $(seq 1 57))
expected_startup=(
  "╔═══════════════════════════════════ Modara ═══════════════════════════════════╗"
  "║╔══ Choose Option ══╗${shade}║"
  "║║Scales             ║${shade}║"
  "║║Chords             ║${shade}║"
  "║║Riffs              ║${shade}║"
  "║║Songs              ║${shade}║"
  "║║Scales by Key      ║${shade}║"
  "║║Chords by Key      ║${shade}║"
  "║║Riffs by Key       ║${shade}║"
  "║║Songs by Key       ║${shade}║"
  "║╚═══════════════════╝${shade}║"
)
full_shade=$(printf '░%.0s' $(seq 1 78))
for _ in 11 12 13 14 15; do expected_startup+=("║${full_shade}║"); done
blank=$(printf ' %.0s' $(seq 1 76))
expected_startup+=("║┌────────────────────────────────── Results──────────────────────────────────┐║")
for _ in 17 18 19 20 21; do expected_startup+=("║│${blank}│║"); done
expected_startup+=("║└────────────────────────────────────────────────────────────────────────────┘║")
expected_startup+=("╚══════════════════════════════════════════════════════════════════════════════╝")
expected_startup+=("Use cursor keys to scroll, Press Esc to exit")

mapfile -t screen < <(e2e_capture)
for row in $(seq 0 24); do
  [ "${screen[$row]:-}" = "${expected_startup[$row]}" ] ||
    e2e_fail "start-up row $row: expected '${expected_startup[$row]}', got '${screen[$row]:-}'"
done

# The highlight of the first entry: bright blue on light grey.
e2e_capture -e | sed -n 3p | grep -q 'Scales' || e2e_fail "no highlighted first entry"

# Option 1, key D, Major.
e2e_send Enter
e2e_wait_for "Choose Key" || e2e_fail "the key menu did not open"
e2e_send Down Down Enter
e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not open"
e2e_send Enter
e2e_wait_for "Major scale of D" || e2e_fail "no display of the major scale of D"
e2e_wait_for "║║D       E       F#/Gb   G       A       B       C#/Db   D" || e2e_fail "wrong note names"
e2e_wait_for "║║♫       ♫       ♫       ♫       ♫       ♫       ♫       ♫" || e2e_fail "the note signs are missing"
e2e_capture | tail -n 1 | grep -qF " 1  2  3  4  5  6  7  8" || e2e_fail "the formula line is not at the bottom"

e2e_expect_file "$E2E_DIR/scales.prt" "$(e2e_print_block " Major scale of D " D E F#/Gb G A B C#/Db D)"

# The display's timing, on the sound's own timeline: the pause and the eight notes, each
# 18 hundredths of a second at 48000 samples a second, 16-bit mono after a 44-byte header.
# While it is recorded the file keeps silence ready after them; it is exact at the end.
wav_bytes=$(stat -c %s "$E2E_DIR/sound.wav")
[ "$wav_bytes" -ge $((44 + 2 * 8640 * 9)) ] || e2e_fail "sound.wav holds $wav_bytes bytes, under 0.18 s x 9"

# Back to the main menu, then option 5 (Scales by Key): Major, then key E.
e2e_send Escape Escape
e2e_wait_gone "Choose Key" || e2e_fail "Esc did not close the option's menus"
e2e_capture | tail -n 1 | grep -qF "Use cursor keys to scroll" || e2e_fail "the status line did not come back"
e2e_send Down Down Down Down Enter
e2e_wait_for "Choose Scale" || e2e_fail "the by-Key item menu did not open"
e2e_send Enter
e2e_wait_for "Choose Key" || e2e_fail "the by-Key key menu did not open"
e2e_send Down Down Down Down Enter
e2e_wait_for "Major scale of E" || e2e_fail "no display of the major scale of E"
e2e_wait_for "║║E       F#/Gb   G#/Ab   A       B       C#/Db   D#/Eb   E" || e2e_fail "wrong notes in E"
e2e_capture | sed -n 2p | grep -qF "Choose Key ═" || e2e_fail "the key menu is not at the right"

e2e_send Escape Escape
e2e_wait_gone "Choose Scale" || e2e_fail "Esc did not leave the by-Key option"
e2e_send Escape
e2e_wait_for "EXIT=0" || e2e_fail "the program did not end with exit code 0"
e2e_expect_restored
# Two displays: twice the pause and the eight notes.
wav_bytes=$(stat -c %s "$E2E_DIR/sound.wav")
[ "$wav_bytes" -eq $((44 + 2 * 8640 * 18)) ] || e2e_fail "sound.wav holds $wav_bytes bytes, not 0.18 s x 18"
echo "program session ok"
