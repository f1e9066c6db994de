# Helpers for the end-to-end tests: a private tmux server with one 80x25 window running a
# plain shell, in which a test types commands, sends keys and reads the screen back.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start                      # server, window and shell; stopped again on exit
#   e2e_run "some command"         # types a command line into the shell
#   e2e_send Up Enter              # tmux key names, as send-keys takes them
#   e2e_wait_for "text"            # waits (at most E2E_TIMEOUT seconds) until the screen shows it
#   e2e_capture                    # the screen as plain text
#   e2e_fail "message"             # reports, shows the screen, exits 1
#
# The shell starts with an empty environment apart from PATH, HOME, TERM and the
# sanitizers' options, so no locale is set: the program must show its glyphs all the same. Every test uses its own socket and
# kills its server on the way out, whatever happens.

E2E_TIMEOUT=${E2E_TIMEOUT:-5}
E2E_TERM=${E2E_TERM:-tmux-256color}
E2E_SOCKET="modara-e2e-$$-${RANDOM}"
E2E_DIR=""

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_stop() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  if [ -n "$E2E_DIR" ]; then rm -rf "$E2E_DIR"; fi
  E2E_DIR=""
}

# Starts the server with a window of $1 x $2 cells (80 x 25 by default) running a shell in
# a fresh temporary directory (E2E_DIR), which is also the shell's working directory.
e2e_start() {
  local cols=${1:-80} rows=${2:-25}
  command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/modara-e2e.XXXXXX")
  trap e2e_stop EXIT
  printf 'set -g default-terminal "%s"\nset -g history-limit 0\nset -g status off\n' "$E2E_TERM" >"$E2E_DIR/tmux.conf"
  # The sanitizers' settings pass through, so a sanitized build reports as it should.
  local passed=() name
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    if [ -n "${!name:-}" ]; then passed+=("$name='${!name}'"); fi
  done
  tmux -L "$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" new-session -d -x "$cols" -y "$rows" -c "$E2E_DIR" \
    "env -i PATH='$PATH' HOME='$E2E_DIR' TERM='$E2E_TERM' PS1='$ ' HISTFILE= ${passed[*]} bash --norc --noprofile" ||
    { echo "cannot start tmux" >&2; exit 1; }
  e2e_wait_for '$' || e2e_fail "the shell did not start"
}

e2e_run() { e2e_tmux send-keys -l "$1" && e2e_tmux send-keys Enter; }

e2e_send() { e2e_tmux send-keys "$@"; }

e2e_capture() { e2e_tmux capture-pane -p "$@"; }

# Succeeds as soon as the command in $2... succeeds; fails after $1 seconds.
e2e_wait_until() {
  local tries=$(($1 * 20))
  shift
  while [ "$tries" -gt 0 ]; do
    if "$@"; then return 0; fi
    sleep 0.05
    tries=$((tries - 1))
  done
  return 1
}

e2e_shows() { e2e_capture | grep -qF -- "$1"; }
# The screen has a row that is exactly $1, trailing blanks aside.
e2e_shows_line() { e2e_capture | sed 's/ *$//' | grep -qxF -- "$1"; }
e2e_hides() { ! e2e_shows "$1"; }
e2e_screen_is() { [ "$(e2e_capture)" = "$1" ]; }

# Succeeds as soon as the screen contains the fixed text $1; fails after $2 seconds
# (E2E_TIMEOUT by default).
e2e_wait_for() { e2e_wait_until "${2:-$E2E_TIMEOUT}" e2e_shows "$1"; }

# Succeeds as soon as the screen no longer contains $1.
e2e_wait_gone() { e2e_wait_until "${2:-$E2E_TIMEOUT}" e2e_hides "$1"; }

# Succeeds as soon as the whole screen is $1 again (an earlier e2e_capture).
e2e_wait_screen() { e2e_wait_until "${2:-$E2E_TIMEOUT}" e2e_screen_is "$1"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_capture >&2 || true
  echo "----------------" >&2
  exit 1
}

# Runs $1 in the shell after printing a marker, and prints its exit code after it, so a
# test can wait for "EXIT=<code>" and check that the screen before the run is back.
e2e_launch() {
  e2e_run "clear; echo PRE-RUN-MARKER; SAVED_STTY=\$(stty -g); $1; echo EXIT=\$?"
}

# Checks that the shell's screen and terminal modes are as they were before the launch.
# The answer is a row of its own that the typed command cannot show by echoing itself.
e2e_expect_restored() {
  e2e_capture | grep -qF PRE-RUN-MARKER || e2e_fail "the screen before the run did not come back"
  e2e_run '[ "$(stty -g)" = "$SAVED_STTY" ] && echo MODES"-"SAME || echo MODES"-"CHANGED'
  e2e_wait_until "$E2E_TIMEOUT" e2e_shows_line MODES-SAME || e2e_fail "the terminal modes were not restored"
}

# Waits for the exit code $1 of the launched command ($2 says what ended it), exactly (134
# is not 1), then checks that the shell got its terminal back.
e2e_expect_exit() {
  e2e_wait_until "$E2E_TIMEOUT" e2e_shows_line "EXIT=$1" || e2e_fail "expected exit code $1 ($2)"
  e2e_expect_restored
}

# The absolute path of the file $1.
e2e_abs_path() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }

# Launches the real program: the command words $@ (the program and its arguments, or a
# command that execs it), with its standard error in $E2E_DIR/err.txt and no core dump.
# Waits for the main menu and sets E2E_PID to the program's process id.
e2e_launch_program() {
  rm -f "$E2E_DIR/pid"
  local words
  words=$(printf ' %q' "$@")
  e2e_launch "sh -c 'ulimit -c 0; echo \$\$ >$E2E_DIR/pid; exec \"\$@\"' sh$words 2>$E2E_DIR/err.txt"
  e2e_wait_for "Choose Option" || e2e_fail "the main menu did not show"
  E2E_PID=$(cat "$E2E_DIR/pid")
}

# The bytes one display adds to a print file: the heading $1, the separator line, then
# the note names $2... each followed by a tab.
e2e_print_block() {
  local heading=$1
  shift
  printf '\r\n\r\n%s\r\n %s\r\n ' "$heading" "$(printf -- '-%.0s' $(seq 1 70))"
  printf '%s\t' "$@"
}

# Checks that the file $1 holds exactly the bytes $2.
e2e_expect_file() {
  local expected="$E2E_DIR/expected-$(basename "$1")"
  printf '%s' "$2" >"$expected"
  cmp -s "$1" "$expected" || e2e_fail "$(basename "$1") holds $(od -c "$1" 2>&1 | head -8)"
}

# The test program $1 built beside the program given as $2: in tests/e2e/ under the nearest
# folder above it that holds CMakeCache.txt, or next to it.
e2e_test_tool_path() {
  local name=$1 path="" dir
  dir=$(cd "$(dirname "$2")" 2>/dev/null && pwd) || dir=""
  while [ -n "$dir" ] && [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  for path in "$dir/tests/e2e/$name" "$(dirname "$2")/$name"; do
    [ -x "$path" ] && break
  done
  [ -x "$path" ] || { echo "test program $name not found (build its target)" >&2; exit 1; }
  (cd "$(dirname "$path")" && echo "$(pwd)/$(basename "$path")")
}

# The key-echo test program: MODARA_KEYECHO if set, else looked up beside the program $1.
e2e_keyecho_path() {
  if [ -n "${MODARA_KEYECHO:-}" ]; then
    [ -x "$MODARA_KEYECHO" ] || { echo "key-echo program not found at $MODARA_KEYECHO" >&2; exit 1; }
    (cd "$(dirname "$MODARA_KEYECHO")" && echo "$(pwd)/$(basename "$MODARA_KEYECHO")")
  else
    e2e_test_tool_path modara_keyecho "$1"
  fi
}

# Launches the key-echo program at $1 and waits until its screen is up.
e2e_launch_keyecho() {
  e2e_launch "$1"
  e2e_wait_for "key echo pid" || e2e_fail "the key-echo program did not start"
}

# The fault tests' catalogue, written as scales.dat into the folder $1 ($E2E_DIR by
# default): "Triad" (C E G in key C) and "Long" (16 notes, almost 6 seconds with -s), and
# what a display of each in key C adds to the print file.
e2e_write_fault_scales() {
  printf 'scale("Triad",[1,3,5])\nscale("Long",[1,2,3,4,5,6,7,8,8,7,6,5,4,3,2,1])\n' >"${1:-$E2E_DIR}/scales.dat"
}
E2E_TRIAD_PRINTED=$(e2e_print_block " Triad scale of C " C E G)
E2E_LONG_PRINTED=$(e2e_print_block " Long scale of C " C D E F G A B C C B A G F E D C)

# Starts a fault test of the real program at $1: the tmux window with the fault tests'
# catalogue in its folder, and waits of at least 10 seconds, for slow (sanitized) builds.
# Sets E2E_PROGRAM to the program's absolute path.
e2e_start_fault_test() {
  E2E_PROGRAM=$(e2e_abs_path "$1")
  E2E_TIMEOUT=$((E2E_TIMEOUT < 10 ? 10 : E2E_TIMEOUT))
  e2e_start
  e2e_write_fault_scales
}

# From the main menu: Scales, key C, Triad, played to its end; then Esc, which the item
# menu takes only once the notes are over, so that afterwards the key menu waits.
e2e_show_triad() {
  e2e_send Enter
  e2e_wait_for "Choose Key" || e2e_fail "the key menu did not open"
  e2e_send Enter
  e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not open"
  e2e_send Enter
  e2e_wait_for "♫       ♫       ♫" || e2e_fail "Triad was not played"
  e2e_send Escape
  e2e_wait_gone "Choose Scale" || e2e_fail "Esc did not close the item menu"
}

# From the key menu after e2e_show_triad: key C again, then Long, until its first note
# sounds.
e2e_start_long() {
  e2e_send Enter
  e2e_wait_for "Choose Scale" || e2e_fail "the item menu did not open again"
  e2e_send Down Enter
  e2e_wait_for "C       D       E       F       G       A       B       C       C" || e2e_fail "Long was not shown"
  e2e_wait_for "♫" || e2e_fail "Long's notes did not start"
}

# The last row of the results window once all of Long's notes have sounded.
E2E_LONG_DONE="║║$(printf '♫       %.0s' 1 2 3 4 5 6 7)$(printf ' %.0s' $(seq 1 20))║║"

# Run directly (as the test e2e_lib), the helpers check themselves against a plain shell.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -u
  e2e_start
  e2e_launch "printf '%s\n' harness-ok; false"
  e2e_wait_for "EXIT=1" || e2e_fail "the shell did not report the exit code"
  e2e_wait_for "harness-ok" || e2e_fail "the command's output is missing"
  e2e_expect_restored
  if e2e_wait_for "never-shown" 1; then e2e_fail "wait_for found text that is not there"; fi
  # Probes that must fail: another exit code that starts with the one expected, and
  # terminal modes that the command changed.
  E2E_TIMEOUT=1
  e2e_launch "sh -c 'exit 134'"
  if (e2e_expect_exit 1 "a probe" 2>/dev/null); then e2e_fail "exit code 134 passed for 1"; fi
  e2e_expect_exit 134 "the probe's own exit code"
  e2e_launch "stty intr ^A -ixon"
  e2e_wait_until 1 e2e_shows_line "EXIT=0" || e2e_fail "stty did not run"
  if (e2e_expect_restored 2>/dev/null); then e2e_fail "changed terminal modes passed as restored"; fi
  echo "e2e helpers work"
fi
