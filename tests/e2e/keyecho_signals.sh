# The terminal is given back on every way out: SIGINT, SIGTERM and SIGHUP from outside
# (each ends the program by that signal: the shell shows 128 + the signal), an exception nobody caught, a run-time error caught at the
# program's entry; SIGTSTP gives it back and stops, and 'fg' takes it over again with the
# screen repainted and the keys typed meanwhile kept.
set -u
source "$(dirname "$0")/lib.sh"
keyecho=$(e2e_keyecho_path "$1") || exit 1

e2e_start

# Starts the key-echo program (through the command $1 when given) and sets `pid` to its
# process id.
launch() {
  e2e_launch_keyecho "${1:-}$keyecho"
  pid=$(e2e_capture | sed -n 's/^key echo pid \([0-9]*\).*/\1/p')
  [ -n "$pid" ] || e2e_fail "no process id on the key-echo screen"
}

for signal in INT TERM HUP; do
  # A shell that sees its job die by SIGINT drops the rest of its command line, the line
  # that reports the exit code; a shell of its own in between reports it instead.
  if [ "$signal" = INT ]; then launch "sh -c '\"\$0\"; exit \$?' "; else launch; fi
  e2e_send Up
  e2e_wait_for "key 1: 0 72" || e2e_fail "no key before SIG$signal"
  kill -s "$signal" "$pid"
  e2e_expect_exit $((128 + $(kill -l "$signal"))) "SIG$signal"
done

launch
e2e_send '!'
e2e_expect_exit 134 "an exception nobody caught ends in abort"
e2e_capture | grep -qF "terminate called" || e2e_fail "the uncaught exception's report is not on the normal screen"

launch
e2e_send '#'
e2e_expect_exit 1 "a run-time error"
e2e_capture | grep -qF "run-time error 1001" || e2e_fail "the run-time error's report is not on the normal screen"

launch
e2e_send Up
e2e_wait_for "key 1: 0 72" || e2e_fail "no key before SIGTSTP"
kill -s TSTP "$pid"
e2e_wait_for "Stopped" || e2e_fail "SIGTSTP did not stop the program"
e2e_expect_restored
e2e_run 'fg; echo FG-EXIT=$?'
e2e_wait_for "key 1: 0 72" || e2e_fail "the screen was not repainted after fg"
e2e_send Down
e2e_wait_for "key 2: 0 80" || e2e_fail "keys after fg do not arrive"
e2e_send q
e2e_wait_for "FG-EXIT=0" || e2e_fail "q after fg did not end the program with exit code 0"
e2e_capture | grep -qF PRE-RUN-MARKER || e2e_fail "the screen before the run did not come back after fg"
echo "the terminal came back on every way out"
