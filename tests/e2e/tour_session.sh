# The framework tour in tmux at 80x25, started from a folder of its own so that it must find
# its window definitions beside the executable: the title box and the menu, every step with
# its named status line, the beep of the information box in the sound recording, the line
# editor on a list item (a 79-character edit stops at the 78 a menu line shows, and Esc in
# the edit field keeps the string), the general services, and Esc out with exit code 0 and the terminal given back. A second
# run with -q shows the information box without a sound. A copy of the tour without its
# definitions file shows the two program-error boxes and ends with exit code 1.
set -u
source "$(dirname "$0")/lib.sh"
tour=${MODARA_TOUR:-$(cd "$(dirname "$1")" && echo "$(pwd)/framework-tour")}
[ -x "$tour" ] || { echo "the framework tour is not built at $tour" >&2; exit 1; }

e2e_start
wav=$E2E_DIR/sound.wav
# 16-bit mono samples at 48000 a second after a 44-byte header: the beep (0.5 s) and the
# information box's pause (0.36 s).
info_box_bytes=$((44 + 2 * 48000 * 86 / 100))

expect_status() {
  e2e_wait_for "$1" || e2e_fail "the status line does not say '$1'"
  e2e_capture | tail -n 1 | grep -qF -- "$1" || e2e_fail "'$1' is not on the bottom row"
}

e2e_launch "MODARA_WAV=$wav $tour"
e2e_wait_for "Framework tour" || e2e_fail "the tour's menu did not show"
e2e_capture | sed -n 2p | grep -qF "Modara framework tour" || e2e_fail "no title box across the top"
e2e_capture | sed -n 1p | grep -qF "┌──" || e2e_fail "the title box has no frame"
for entry in "Message box" "Information box" "Named windows" "Edit a list" "Memory report" "General services" \
  "Status lines"; do
  e2e_capture | grep -qF "║$entry" || e2e_fail "the menu lacks '$entry'"
done
expect_status "Esc: end the tour"

# Message box: the built-in "sample", then a box of the tour's own; any key closes each.
e2e_send Enter
e2e_wait_for "═ Sample ═" || e2e_fail "no sample message box"
e2e_wait_for "Sample message" || e2e_fail "the sample message's text is missing"
expect_status "Any key closes the box"
e2e_send x
e2e_wait_for "A box of our own" || e2e_fail "the second box did not follow"
e2e_send x
e2e_wait_gone "A box of our own" || e2e_fail "the second box did not close"
expect_status "Esc: end the tour"

# Information box: it beeps and closes by itself. The recording holds the beep and the pause
# (and, while it is recorded, silence kept ready after them: it is exact once the tour ends).
e2e_send Down Enter
for _ in $(seq 1 100); do
  [ "$(stat -c %s "$wav")" -ge "$info_box_bytes" ] && break
  sleep 0.05
done
[ "$(stat -c %s "$wav")" -ge "$info_box_bytes" ] ||
  e2e_fail "sound.wav holds $(stat -c %s "$wav") bytes, under $info_box_bytes"
expect_status "Esc: end the tour"

# Named windows: make, make, use, remove, remove.
e2e_send Down Enter
e2e_wait_for "window_make opened this" || e2e_fail "window_make showed nothing"
expect_status "Any key: the next named-window operation"
e2e_send x
e2e_wait_for "a taller one" || e2e_fail "the second named window did not open"
e2e_send x
e2e_wait_for "window_use brought this" || e2e_fail "window_use did not write into the first window"
e2e_capture | grep -qF "a taller one" || e2e_fail "the second window went when the first came forward"
e2e_send x
e2e_wait_gone "a taller one" || e2e_fail "window_remove left the second window"
e2e_wait_for "other one away." || e2e_fail "window_remove's line is missing"
e2e_capture | grep -qF "window_make opened this" || e2e_fail "the first window's text scrolled out of view"
e2e_send x
e2e_wait_gone "window_make" || e2e_fail "window_remove left the first window"

# Edit a list: the second string becomes what is typed, edited with Backspace and Home.
e2e_send Down Enter
e2e_wait_for "DorianLydianMixolydianAeolian" || e2e_fail "no joined list"
expect_status "Enter: edit it"
e2e_send Down Enter
e2e_wait_for "list_replace" || e2e_fail "no editor window"
expect_status "Enter: done"
e2e_send -l "rygiaX"
e2e_send BSpace Home
e2e_send -l "Ph"
e2e_wait_for "│Phrygia " || e2e_fail "the line editor does not show the typed text"
e2e_send Enter
e2e_wait_for "DorianPhrygiaMixolydianAeolian" || e2e_fail "the joined list does not hold the edit"
e2e_wait_for " Aeolian" || e2e_fail "no reversed list"
phrygia_row=$(e2e_capture | grep -nF " Phrygia " | head -1 | cut -d: -f1)
mixolydian_row=$(e2e_capture | grep -nF " Mixolydian " | tail -1 | cut -d: -f1)
[ "$phrygia_row" -gt "$mixolydian_row" ] || e2e_fail "the reversed list is not in reverse order"
e2e_capture | grep -qF "║Phrygia" || e2e_fail "the menu does not show the edited string"

# 79 characters typed: the line takes the 78 a menu line can show.
x78=$(printf 'x%.0s' $(seq 1 78))
e2e_send Enter
e2e_wait_for "list_replace" || e2e_fail "no editor window for the second edit"
e2e_send -l "${x78}y"
e2e_send Enter
e2e_wait_for "║${x78}║" || e2e_fail "the menu does not show the 78 characters of the 79-character edit"
e2e_capture | grep -qF "${x78}y" && e2e_fail "the edit kept a 79th character"

# Esc in the edit field: the string stays as it was.
e2e_send Enter
e2e_wait_for "list_replace" || e2e_fail "no editor window for the third edit"
e2e_send -l "zzz"
e2e_wait_for "│zzz" || e2e_fail "the line editor does not show what was typed"
e2e_send Escape
e2e_wait_gone "list_replace" || e2e_fail "Esc did not end the edit"
e2e_wait_for "║${x78}║" || e2e_fail "Esc in the edit field did not keep the string"
e2e_capture | grep -qF "zzz" && e2e_fail "Esc in the edit field took what was typed"
sleep 0.1
e2e_send Escape
e2e_wait_gone "list_join" || e2e_fail "Esc did not leave the list"
expect_status "Esc: end the tour"

# Memory report.
e2e_send Down Enter
e2e_wait_for "memory_report" || e2e_fail "no memory report"
e2e_wait_for "A=" || e2e_fail "the report lacks its figures"
e2e_wait_for "Resident memory:" || e2e_fail "the report lacks its statistics"
e2e_send x
e2e_wait_gone "memory_report" || e2e_fail "the memory report did not close"

# General services: counters, the stored text and the conversions, one line each.
e2e_send Down Enter
e2e_wait_for "general services" || e2e_fail "no window of general services"
for line in "counter_inc: 42" "fresh counter: 0" '"Lydian Dorian"' "abracadabra: 2" "1,234,567" '"3" and ".25"' \
  "real_trunc -7.9: -7"; do
  e2e_capture | grep -qF -- "$line" || e2e_fail "the general services lack '$line'"
done
expect_status "Any key: back"
e2e_send x
e2e_wait_gone "general services" || e2e_fail "the general services did not close"

# Status lines with the labels of their quick keys at the right end.
e2e_send Down Enter
for label in "▌F1" "▌Shift-F2" "▌Alt-S" "▌Ctrl-X"; do
  e2e_wait_for "$label" || e2e_fail "no status line labelled $label"
  e2e_capture | tail -n 1 | grep -qF -- "$label" || e2e_fail "$label is not on the bottom row"
  e2e_send x
done
expect_status "only the separator"
e2e_send x
expect_status "Status 'no_such_line' is missing"
e2e_send x
expect_status "Esc: end the tour"

e2e_send Escape
e2e_wait_for "EXIT=0" || e2e_fail "Esc in the menu did not end the tour with exit code 0"
e2e_expect_restored
[ "$(stat -c %s "$wav")" -eq "$info_box_bytes" ] ||
  e2e_fail "sound.wav holds $(stat -c %s "$wav") bytes, not $info_box_bytes"

# -q: the information box without a beep, so only its pause is recorded.
e2e_launch "MODARA_WAV=$wav $tour -q"
e2e_wait_for "Framework tour" || e2e_fail "the tour did not start with -q"
e2e_send Down Enter Escape
e2e_wait_for "EXIT=0" || e2e_fail "the tour with -q did not end with exit code 0"
quiet_bytes=$((44 + 2 * 48000 * 36 / 100))
[ "$(stat -c %s "$wav")" -eq "$quiet_bytes" ] ||
  e2e_fail "with -q sound.wav holds $(stat -c %s "$wav") bytes, not $quiet_bytes"
# Without the definitions file beside it: the missing-file box, then the box for the first
# name it asks for, then exit code 1 with the terminal given back.
mkdir "$E2E_DIR/bare"
cp "$tour" "$E2E_DIR/bare/"
e2e_launch "$E2E_DIR/bare/framework-tour -q"
e2e_wait_for "does not exist or cannot be found" || e2e_fail "no box for the missing definitions file"
e2e_capture | grep -qF " Program Error " || e2e_fail "the missing-file box has the wrong title"
e2e_send x
e2e_wait_for "Window Named 'background' was not found" || e2e_fail "no box for the undefined name"
e2e_capture | grep -qF " Program error " || e2e_fail "the undefined-name box has the wrong title"
e2e_send x
e2e_wait_for "EXIT=1" || e2e_fail "an undefined window name did not end the tour with exit code 1"
e2e_expect_restored
echo "tour session ok"
