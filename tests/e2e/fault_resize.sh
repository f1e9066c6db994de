# The terminal shrunk below 80x25 and enlarged again while a menu of the real program waits
# and while a note plays: the notice shows meanwhile, and afterwards the whole screen is
# back; the notes go on to their end. The print file holds every display shown.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_fault_test "$1"

# Shrinks the terminal to $1 x $2 and enlarges it to 80x25 again.
shrink_and_enlarge() {
  e2e_tmux resize-window -x "$1" -y "$2"
  e2e_wait_for "Please enlarge the terminal to 80x25 (now $1x$2)" || e2e_fail "no notice at $1x$2"
  e2e_tmux resize-window -x 80 -y 25
}

e2e_launch_program "$E2E_PROGRAM" -s
e2e_show_triad
before=$(e2e_capture)
shrink_and_enlarge 60 20
e2e_wait_screen "$before" || e2e_fail "the screen did not come back whole after a resize in a menu"

e2e_start_long
shrink_and_enlarge 79 24
e2e_wait_for "$E2E_LONG_DONE" || e2e_fail "the notes did not go on to their end after the resize"
e2e_wait_for "Long scale of C" || e2e_fail "the display's heading is gone after the resize"
e2e_wait_for "║║A       G       F       E       D       C    " || e2e_fail "the note names are gone after the resize"

e2e_send Escape Escape Escape
e2e_expect_exit 0 "Esc after the resizes"
e2e_expect_file "$E2E_DIR/scales.prt" "$E2E_TRIAD_PRINTED$E2E_LONG_PRINTED"
echo "resized with nothing lost"
