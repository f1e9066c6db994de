# Signals from outside while the real program runs: SIGTERM, SIGHUP, SIGUSR1 and SIGALRM
# while an option's menu waits or while a note plays, and SIGSEGV and SIGXFSZ (signals that
# dump core) while a note plays, each end the program by that signal with the terminal
# given back; SIGKILL while a note plays cannot be caught. Every time the print file holds
# every display that was shown. A recording that reaches the file-size limit with SIGXFSZ
# ignored is run-time error 1106 with the reason, after the terminal is given back.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_fault_test "$1"

# Sends SIG$1 once the program has reached the point $2 (menu or note) and expects the
# exit code $3, the terminal given back and the print file with what was shown.
kill_at() {
  local signal=$1 point=$2 code=$3 shown=$E2E_TRIAD_PRINTED
  e2e_launch_program "$E2E_PROGRAM" -s
  e2e_show_triad
  if [ "$point" = note ]; then
    e2e_start_long
    shown=$E2E_TRIAD_PRINTED$E2E_LONG_PRINTED
  fi
  kill -s "$signal" "$E2E_PID"
  e2e_expect_exit "$code" "SIG$signal while a $point waits"
  e2e_expect_file "$E2E_DIR/scales.prt" "$shown"
}

kill_at TERM menu 143
kill_at TERM note 143
kill_at HUP menu 129
kill_at HUP note 129
kill_at SEGV note 139
kill_at USR1 menu 138
kill_at ALRM note 142
kill_at XFSZ note 153

# A file-size limit of 200 KiB (400 blocks of 512 bytes): the sound recording starts with a
# second of room (96 000 bytes) and outgrows the limit with Long, which it records at once.
e2e_launch_program sh -c "trap '' XFSZ; ulimit -f 400; MODARA_WAV=sound.wav exec $(printf %q "$E2E_PROGRAM") -s"
e2e_show_triad
e2e_send Enter
e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not open again"
e2e_send Down Enter
e2e_expect_exit 2 "a recording past the file-size limit"
grep -qF "run-time error 1106: Cannot write the sound file \"sound.wav\": File too large" "$E2E_DIR/err.txt" ||
  e2e_fail "the report is not 1106 with the reason: $(cat "$E2E_DIR/err.txt")"

# SIGKILL leaves the terminal as it was, but not the print file.
e2e_launch_program "$E2E_PROGRAM" -s
e2e_show_triad
e2e_start_long
kill -s KILL "$E2E_PID"
e2e_wait_for "EXIT=137" || e2e_fail "SIGKILL did not end the program"
e2e_expect_file "$E2E_DIR/scales.prt" "$E2E_TRIAD_PRINTED$E2E_LONG_PRINTED"
echo "signals from outside lose nothing and give the terminal back"
