# SIGTSTP gives the terminal back and stops the real program, while a menu waits and while
# a note plays; 'fg' (SIGCONT) takes the terminal over again with the whole screen back,
# and the notes go on to their end. The print file holds every display shown.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_fault_test "$1"

# Stops the program, checks the shell has its terminal, and resumes the program with fg.
stop_and_resume() {
  kill -s TSTP "$E2E_PID"
  e2e_wait_for "Stopped" || e2e_fail "SIGTSTP did not stop the program ($1)"
  e2e_expect_restored
  e2e_run 'fg; echo FG-EXIT=$?'
}

e2e_launch_program "$E2E_PROGRAM" -s
e2e_show_triad
before=$(e2e_capture)
stop_and_resume "a menu waits"
e2e_wait_screen "$before" || e2e_fail "the screen did not come back whole after fg"

e2e_start_long
stop_and_resume "a note plays"
e2e_wait_for "$E2E_LONG_DONE" || e2e_fail "the notes did not go on to their end after fg"
e2e_wait_for "Long scale of C" || e2e_fail "the display's heading is gone after fg"

e2e_send Escape Escape Escape
e2e_wait_for "FG-EXIT=0" || e2e_fail "Esc after fg did not end the program with exit code 0"
e2e_expect_restored
e2e_expect_file "$E2E_DIR/scales.prt" "$E2E_TRIAD_PRINTED$E2E_LONG_PRINTED"
echo "stopped and resumed with nothing lost"
