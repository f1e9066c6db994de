# Files stay whole whenever the program dies: the program is killed on entering each call
# that writes or renames a file, one run per call (strace's fault injection), and after
# every kill the files are checked with a strict reader.
# - --midi FILE: FILE is the previous file or the whole new one, and nothing else is left,
#   but for the one kill that cannot be held off and lands between naming the new file
#   (a hidden name beside FILE) and renaming it over FILE: the hidden file is whole, and
#   the next program that writes FILE removes it.
# - MODARA_WAV and MODARA_MIDI recordings: a valid file holding the start of what a whole
#   run records, more of it the later the kill.
# Also: --midi runs racing on one name leave one of their files, whole.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")
check=$(e2e_test_tool_path modara_recording_check "$1") || exit 1
command -v strace >/dev/null || { echo "strace is not installed" >&2; exit 1; }
# A sanitized build cannot look for leaks while it is traced.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
work=$(mktemp -d "${TMPDIR:-/tmp}/modara-kills.XXXXXX")
trap 'rm -rf "$work"; e2e_stop' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
e2e_write_fault_scales "$work"
calls=(write lseek pwrite64 linkat rename)

# Runs the command $3... in the work folder, killed on entering its $2-th call of $1;
# sets `code` to how it ended (137 when killed).
run_killed() {
  local call=$1 nth=$2
  shift 2
  (cd "$work" && exec strace -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$nth" "$@" \
    >/dev/null 2>&1)
  code=$?
}

# The folder holds exactly the files $@ besides the catalogue.
expect_only() {
  local found expected
  found=$(cd "$work" && ls -A | grep -vx scales.dat | sort | tr '\n' ' ')
  expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [ "$found" = "$expected" ] || fail "$context: the folder holds $found, not $expected"
}

# --midi: the whole file, then the same run killed at every call.
(cd "$work" && "$modara" show scale Long C --midi whole.mid >/dev/null) || fail "--midi did not run"
"$check" midi "$work/whole.mid" >/dev/null || fail "--midi wrote an invalid file"
for call in "${calls[@]}"; do
  for nth in $(seq 1 50); do
    context="--midi killed at $call #$nth"
    printf 'the previous file' >"$work/out.mid"
    run_killed "$call" "$nth" "$modara" show scale Long C --midi out.mid
    if cmp -s "$work/out.mid" "$work/whole.mid"; then
      expect_only out.mid whole.mid
      [ "$code" -eq 0 ] || [ "$call" != pwrite64 ] || fail "$context: whole, but exited $code"
      break
    fi
    [ "$code" -eq 137 ] || fail "$context: exited $code"
    [ "$(cat "$work/out.mid")" = "the previous file" ] || fail "$context: out.mid is neither the old nor the new file"
    left=$(cd "$work" && ls -A | grep -x '\.out\.mid\.[0-9]*-0\.part')
    if [ -n "$left" ] && [ "$call" = rename ]; then
      cmp -s "$work/$left" "$work/whole.mid" || fail "$context: the copy left under $left is not whole"
      (cd "$work" && "$modara" show scale Triad C --midi out.mid >/dev/null) || fail "$context: the next run failed"
      context="$context, then a whole run"
    fi
    expect_only out.mid whole.mid
  done
done
rm -f "$work/out.mid" "$work/whole.mid"

# A recording: killed at every call, the file always valid, holding more the later the kill.
expect_recording() {
  local kind=$1 file=$2 whole=$3
  shift 3
  local call nth held before left previous_left
  for call in "${calls[@]}"; do
    before=0
    previous_left=""
    for nth in $(seq 1 200); do
      context="$kind recording killed at $call #$nth"
      rm -f "$work/$file"
      run_killed "$call" "$nth" "$@"
      if [ -e "$work/$file" ]; then
        held=$("$check" "$kind" "$work/$file" "$work/$whole") || fail "$context: $held"
        [ "$held" -ge "$before" ] || fail "$context: holds $held, less than the kill before ($before)"
        before=$held
      fi
      # A kill on entering the rename may leave the copy it would have renamed; the next
      # recording of the file removes it.
      left=$(cd "$work" && ls -A | grep -x "\\.$file\\.[0-9]*-0\\.part")
      if [ -n "$left" ]; then
        [ "$call" = rename ] && [ "$left" != "$previous_left" ] || fail "$context: left $left behind"
        "$check" "$kind" "$work/$left" "$work/$whole" >/dev/null || fail "$context: the copy $left is not valid"
      fi
      previous_left=$left
      expect_only "$whole" $([ -e "$work/$file" ] && echo "$file") $left
      [ "$code" -eq 137 ] || break
    done
    [ "$code" -eq 0 ] || fail "$kind recording: still killed after $nth ${call} calls"
    cmp -s "$work/$file" "$work/$whole" || fail "$kind recording: a run that was not killed wrote another file"
  done
  rm -f "$work/$file"
}

(cd "$work" && MODARA_WAV=whole.wav "$modara" play scale Long C >/dev/null) || fail "MODARA_WAV did not record"
expect_recording wav sound.wav whole.wav env MODARA_WAV=sound.wav "$modara" play scale Long C
rm -f "$work/whole.wav"

# MODARA_MIDI: the full-screen program in tmux, Scales, key C, Triad, and out, recorded
# into session.mid; the sound goes to /dev/null, so nothing waits on a sound card.
e2e_start
E2E_TIMEOUT=$((E2E_TIMEOUT < 10 ? 10 : E2E_TIMEOUT))
e2e_shows_or_ended() { e2e_shows "$1" || e2e_shows "EXIT="; }
e2e_hides_or_ended() { e2e_hides "$1" || e2e_shows "EXIT="; }
# Waits for $1 on the screen, then sends the key $2; fails once the program has ended.
session_step() {
  e2e_wait_until "$E2E_TIMEOUT" e2e_shows_or_ended "$1" || e2e_fail "$context: '$1' did not show"
  e2e_shows "EXIT=" && return 1
  e2e_send "$2"
}
session_step_gone() {
  e2e_wait_until "$E2E_TIMEOUT" e2e_hides_or_ended "$1" || e2e_fail "$context: '$1' did not go"
  e2e_shows "EXIT=" && return 1
  e2e_send "$2"
}
# The session, killed on entering the $2-th call of $1 (with no $1, not killed); sets `code`.
run_session() {
  local tracing=""
  [ -n "$1" ] && tracing="strace -qq -o /dev/null -e trace=$1 -e inject=$1:signal=KILL:when=$2"
  e2e_launch "(cd $work && MODARA_WAV=/dev/null MODARA_MIDI=${3:-session.mid} $tracing $modara)"
  session_step "Choose Option" Enter && session_step "Choose Key" Enter && session_step "Choose Scale" Enter &&
    session_step "♫       ♫       ♫" Escape && session_step_gone "Choose Scale" Escape &&
    session_step_gone "Choose Key" Escape
  e2e_wait_for "EXIT=" || e2e_fail "$context: the program did not end"
  code=$(e2e_capture | grep -o 'EXIT=[0-9]*' | tail -1 | cut -d= -f2)
  # A key sent as the program was killed may have reached the shell: an Esc there waits for
  # the next key, which C-g cancels, and C-u drops what else was typed.
  e2e_send C-g C-u
  # A killed program cannot give the terminal back: the shell does it.
  if [ "$code" -eq 137 ]; then e2e_run "stty sane; tput rmcup; clear"; fi
}
context="MODARA_MIDI"
run_session "" 0 whole.mid
[ "$code" -eq 0 ] || fail "MODARA_MIDI: the whole session exited $code"
[ "$("$check" midi "$work/whole.mid")" -eq 3 ] || fail "MODARA_MIDI: the whole session did not record three notes"
for call in "${calls[@]}"; do
  before=0
  for nth in $(seq 1 100); do
    context="MODARA_MIDI killed at $call #$nth"
    rm -f "$work/session.mid"
    run_session "$call" "$nth"
    left=$(cd "$work" && ls -A | grep -x '\.session\.mid\.[0-9]*-0\.part')
    [ -z "$left" ] || [ "$call" = rename ] || fail "$context: left $left behind"
    if [ -e "$work/session.mid" ]; then
      held=$("$check" midi "$work/session.mid" "$work/whole.mid") || fail "$context: $held"
      [ "$held" -ge "$before" ] || fail "$context: holds $held notes, fewer than the kill before ($before)"
      before=$held
    fi
    [ "$code" -eq 137 ] || break
  done
  [ "$code" -eq 0 ] || fail "MODARA_MIDI: still killed after $nth $call calls"
  cmp -s "$work/session.mid" "$work/whole.mid" || fail "MODARA_MIDI: a session that was not killed recorded another file"
done
rm -f "$work"/*.mid "$work"/.*.part "$work/scales.prt"

# Racing --midi runs, each in its own key: the file is one of theirs, whole.
keys=(C D E F G A)
for key in "${keys[@]}"; do
  (cd "$work" && "$modara" show scale Long "$key" --midi "alone-$key.mid" >/dev/null) || fail "--midi in $key did not run"
done
for round in 1 2 3; do
  pids=()
  for key in "${keys[@]}"; do
    (cd "$work" && exec "$modara" show scale Long "$key" --midi race.mid >/dev/null) &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || fail "a racing --midi run failed"; done
  matched=0
  for key in "${keys[@]}"; do cmp -s "$work/race.mid" "$work/alone-$key.mid" && matched=1; done
  [ "$matched" -eq 1 ] || fail "racing --midi runs (round $round) left a file that is none of theirs"
  context="racing --midi runs"
  expect_only race.mid $(for key in "${keys[@]}"; do echo "alone-$key.mid"; done)
done
echo "files stay whole when the program is killed"
