# Esc and a letter typed while a display's notes play, a moment apart, are two keys: the Esc
# leaves the item menu and the letter then chooses its key in the key menu. Sound goes to
# the sound card (or, with none, to silence that takes the same time), so the notes take
# real time. Afterwards the terminal is as it was and the print file holds both displays.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")

e2e_start
printf 'scale("Major",[1,2,3,4,5,6,7,8])\n' >"$E2E_DIR/scales.dat"
# Slow notes: the display takes 0.36 s + 8 x 0.36 s.
e2e_launch "$modara -s"
e2e_wait_for "Choose Option" || e2e_fail "the main menu did not show"
e2e_send Enter
e2e_wait_for "Choose Key" || e2e_fail "the key menu did not open"
e2e_send Enter
e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not open"
e2e_send Enter
e2e_wait_for "Major scale of C" || e2e_fail "no display of the major scale of C"

# During the notes: Esc, then, well after the Esc delay, F.
e2e_send Escape
sleep 0.3
e2e_send F
all_signs="♫       ♫       ♫       ♫       ♫       ♫       ♫       ♫"
if e2e_capture | grep -qF "$all_signs"; then e2e_fail "the notes were over before the keys were typed"; fi

# The notes play to the end; then the key menu has chosen F and the item menu is back.
e2e_wait_for "$all_signs" || e2e_fail "the notes did not play to the end"
e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not come back"
e2e_send Enter
e2e_wait_for "Major scale of F" || e2e_fail "F did not choose the key: Esc and F were read as one key"

e2e_send Escape Escape Escape
e2e_wait_for "EXIT=0" || e2e_fail "the program did not end with exit code 0"
e2e_expect_restored

e2e_expect_file "$E2E_DIR/scales.prt" \
  "$(e2e_print_block " Major scale of C " C D E F G A B C)$(e2e_print_block " Major scale of F " F G A A#/Bb C D E F)"
echo "keys during the notes ok"
