# MODARA_VOICE in the full-screen program: with the SoundFont missing the notes stay on the
# square wave and the status line says so; with it there the voice plays and nothing of the
# synthesiser reaches the screen. Both record their notes in MODARA_WAV and exit 0.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")
data=$2

e2e_start
printf 'scale("Triad",[1,3,5])\n' >"$E2E_DIR/scales.dat"
cp "$data"/chords.dat "$data"/riffs.dat "$data"/songs.dat "$E2E_DIR"/

# Picks the Triad in C and leaves; the WAV file then holds its notes.
play_triad_and_leave() {
  e2e_send Enter
  e2e_wait_for "Choose Key" || e2e_fail "the key menu did not open"
  e2e_send Enter
  e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not open"
  e2e_send Enter
  e2e_wait_for "Triad scale of C" || e2e_fail "no display of the triad"
  e2e_send Escape Escape Escape
  e2e_expect_exit 0 "Esc out of the main menu"
  [ -s "$E2E_DIR/err.txt" ] && e2e_fail "the program wrote to standard error: $(cat "$E2E_DIR/err.txt")"
  # The header and at least the three notes of 0.18 s at 48 kHz, 16-bit.
  [ "$(stat -c %s "$E2E_DIR/sound.wav")" -ge $((44 + 3 * 8640 * 2)) ] || e2e_fail "the notes were not recorded"
}

cd "$E2E_DIR" || exit 1
e2e_launch_program env MODARA_VOICE=piano MODARA_SOUNDFONT="$E2E_DIR/missing.sf2" MODARA_WAV="$E2E_DIR/sound.wav" \
  "$modara"
e2e_capture | tail -n 1 | grep -qF "Square wave: MODARA_SOUNDFONT names no SoundFont file" ||
  e2e_fail "the status line does not say the voice is missing"
play_triad_and_leave

e2e_run clear
e2e_launch_program env MODARA_VOICE=nylon-guitar MODARA_WAV="$E2E_DIR/sound.wav" "$modara"
e2e_capture | tail -n 1 | grep -qF "Use cursor keys to scroll, Press Esc to exit" ||
  e2e_fail "the status line is not the usual one with the voice there"
play_triad_and_leave

e2e_stop
echo "PASS"
