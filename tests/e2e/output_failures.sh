# Output that cannot be written is an error: every subcommand, --help and --version, with
# standard output on a full disk or closed, exit 2 with the system's reason on standard
# error; a reader that has gone away ends the program quietly by SIGPIPE, as `| head` expects.
# Needs no terminal: the program's standard output is the file or pipe under test.
set -u
modara=$1
data=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$data" || fail "no data folder $data"
commands=("list scale" "list chord --json" "show scale Major C" "show chord Major --json" "find C E G"
  "find C E G --json" "--help" "--version" "show --help" "-q --help")

for words in "${commands[@]}"; do
  # shellcheck disable=SC2086  # the words are the command line
  err=$("$modara" $words 2>&1 >/dev/full)
  code=$?
  [ "$code" -eq 2 ] || fail "'$words' >/dev/full exited $code"
  [[ $err == "modara: cannot write the output: No space left on device" ]] || fail "'$words' >/dev/full said: $err"

  # shellcheck disable=SC2086
  err=$("$modara" $words 2>&1 >&-)
  code=$?
  [ "$code" -eq 2 ] || fail "'$words' >&- exited $code"
  [[ $err == "modara: cannot write the output: Bad file descriptor" ]] || fail "'$words' >&- said: $err"

  # A pipe whose reader has ended before the program starts.
  exec {gone}> >(true)
  wait $! 2>/dev/null
  # shellcheck disable=SC2086
  err=$("$modara" $words 2>&1 >&"$gone")
  code=$?
  exec {gone}>&-
  [ "$code" -eq 141 ] || fail "'$words' into a closed pipe exited $code, not by SIGPIPE"
  [ -z "$err" ] || fail "'$words' into a closed pipe said: $err"
done
# A run-time error's report, naming a file from the command line, stays one line with the
# file name's control bytes shown escaped.
err=$("$modara" show scale Major --data $'no\nsuch\e[2J' 2>&1 >/dev/null)
[ "$err" = 'modara: run-time error 1101: --data names "no\nsuch\x1b[2J", which is not a folder' ] ||
  fail "a run-time error about a bad file name said: $err"
echo "failed output is reported"
