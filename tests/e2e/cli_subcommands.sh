# The subcommands through the real program: show, find, list and play on the shipped
# catalogues (their general shape only, since the catalogues change), their exit codes and
# one-line errors, MIDI and WAV files, colours only on a terminal, and MODARA_MIDI recording
# the full-screen program.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")
data=$(cd "$2" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/modara-cli-e2e.XXXXXX")
trap 'rm -rf "$work"; e2e_stop' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program in folder $1 with the rest as its arguments; leaves stdout in $out,
# stderr in $err and the exit code in $code.
run_in() {
  local dir=$1
  shift
  out=$(cd "$dir" && "$modara" "$@" 2>"$work/err")
  code=$?
  err=$(cat "$work/err")
}
run() { run_in "$data" "$@"; }
expect_ok() {
  [ "$code" = 0 ] || fail "$1: exit code $code ($err)"
  [ -z "$err" ] || fail "$1: wrote to stderr: $err"
  [ -n "$out" ] || fail "$1: printed nothing"
}
# A bad request: exit code 2, nothing on stdout, one line on stderr that contains $2.
expect_bad() {
  [ "$code" = 2 ] || fail "$1: exit code $code, not 2"
  [ -z "$out" ] || fail "$1: printed on stdout: $out"
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$1: not one line on stderr: $err"
  case $err in *"$2"*) ;; *) fail "$1: stderr does not say '$2': $err" ;; esac
}

# show: the heading, the three rows and the keyboard, in one key and in all twelve.
run show scale major C
expect_ok "show"
[ "$(printf '%s\n' "$out" | head -1)" = "Major scale of C" ] || fail "show: heading: $out"
printf '%s\n' "$out" | grep -q '^  notes      C  D  E  F  G  A  B  C$' || fail "show: notes: $out"
printf '%s\n' "$out" | grep -q '^  intervals  1' || fail "show: no interval row"
printf '%s\n' "$out" | grep -q '^  degrees    1' || fail "show: no degree row"
printf '%s\n' "$out" | grep -q '^  ┌──┬─┬' || fail "show: no keyboard"
run show chord Major
expect_ok "show in every key"
[ "$(printf '%s\n' "$out" | grep -c ' Major chord$')" = 12 ] || fail "show: not twelve keys: $out"
run show chord Major Db --ascii --json
expect_ok "show --json"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || fail "show --json: not one line"
case $out in '{"kind":"chord","name":"Major","key":"C#/Db","root":"Db",'*'"notes":["Db","F","Ab"]'*'"keyboard":["+--+'*) ;;
  *) fail "show --json: $out" ;; esac
case $out in *$'\x1b'*) fail "show: colours in a pipe" ;; esac

# find: chords first, then scales.
run find E G C --all
expect_ok "find"
[ "$(printf '%s\n' "$out" | head -1)" = "Chords of E G C:" ] || fail "find: $out"
printf '%s\n' "$out" | grep -q '^  C Major / E  *C E G$' || fail "find: no C Major / E: $out"
printf '%s\n' "$out" | grep -q '^Scales that hold E G C, fewest other notes first:$' || fail "find: no scales"
printf '%s\n' "$out" | grep -q '^  C Major  *+[0-9]*  C D E F G A B C$' || fail "find: C Major is not among the scales"

# list: one item a line, with its tag.
run list chord
expect_ok "list"
printf '%s\n' "$out" | grep -q '^Major  ' || fail "list: $out"
run list song --json
expect_ok "list --json"
[ "$(printf '%s\n' "$out" | grep -vc '^{"name":')" = 0 ] || fail "list --json: $out"

# play: the notes as they sound, here into a WAV file, and the MIDI file beside it.
MODARA_WAV="$work/play.wav" run play scale Major D --midi "$work/play.mid"
expect_ok "play"
[ "$out" = $'Major scale of D\nD E F# G A B C# D' ] || fail "play: $out"
# 8 notes of 0.18 s at 48 000 16-bit samples a second, after the 44-byte header.
[ "$(stat -c %s "$work/play.wav")" = $((44 + 8 * 8640 * 2)) ] || fail "play: the WAV file is $(stat -c %s "$work/play.wav") bytes"
[ "$(head -c 4 "$work/play.mid")" = "MThd" ] || fail "play: no MIDI file"
run play chord Major C -q
expect_ok "play -q"
[ "$out" = $'C Major chord\nC E G' ] || fail "play -q: $out"

# show --midi: a valid format-0 file whose track length matches its size.
run show chord Major C --midi "$work/show.mid"
expect_ok "show --midi"
midi_bytes() { od -An -tu1 -v "$1" | tr -s ' \n' ' '; }
# Checks that the MIDI file's bytes in $bytes hold a track whose length matches their count
# and that ends with the end of track; $1 names the check, $2 is the command that fails it.
expect_midi_track() {
  local length=$(( (bytes[18] << 24) + (bytes[19] << 16) + (bytes[20] << 8) + bytes[21] ))
  [ $((22 + length)) = "${#bytes[@]}" ] || "$2" "$1: track length $length for ${#bytes[@]} bytes"
  [ "${bytes[*]: -4}" = "0 255 47 0" ] || "$2" "$1: no end of track"
}
bytes=($(midi_bytes "$work/show.mid"))
[ "${bytes[*]:0:14}" = "77 84 104 100 0 0 0 6 0 0 0 1 1 104" ] || fail "show --midi: header ${bytes[*]:0:14}"
expect_midi_track "show --midi" fail

# Bad input: one line on stderr, exit code 2, no MIDI file.
run show scale Nothing C --midi "$work/bad.mid"
expect_bad "unknown name" 'no scale named "Nothing"; closest:'
[ ! -e "$work/bad.mid" ] || fail "a MIDI file was written for a bad name"
run show chord Dom
expect_bad "ambiguous name" '"Dom" could be any of'
run show scale Major H
expect_bad "unknown key" 'unknown key "H"'
run show scales Major
expect_bad "unknown kind" 'unknown kind "scales"'
run find C H
expect_bad "bad note" '"H" is not a note name'
run find C
expect_bad "one note" 'two or more notes'
run list scale --bogus
expect_bad "unknown option" 'unknown option --bogus'
# A folder that holds one catalogue file is the one read, so the others are missing there.
mkdir "$work/empty"
printf 'scale("Major",[1,3,5])\nscale("Minor",[1,-3,5)\n' >"$work/empty/chords.dat"
run_in "$work/empty" list riff
expect_bad "missing catalogue" 'run-time error 1101: riffs.dat'
run_in "$work/empty" show chord Major
expect_bad "malformed catalogue" 'run-time error 1102: chords.dat, line 2, column'
# MODARA_DATA before the current folder; one naming no folder is error 1101, for the
# subcommands and for the full-screen program alike, before any terminal is needed.
out=$(cd "$work/empty" && MODARA_DATA=$data "$modara" show chord Major 2>"$work/err")
code=$? err=$(cat "$work/err")
expect_ok "MODARA_DATA"
for program in "list riff" ""; do
  out=$(cd "$work/empty" && MODARA_DATA=$work/none "$modara" $program 2>"$work/err" </dev/null)
  code=$? err=$(cat "$work/err")
  expect_bad "MODARA_DATA missing (${program:-full screen})" "run-time error 1101: MODARA_DATA names \"$work/none\""
done

# Help: the whole program and each subcommand.
run --help
[ "$code" = 0 ] || fail "--help: exit code $code"
usage=$out
for command in show find list play; do
  printf '%s\n' "$usage" | grep -q "^       modara $command " || fail "--help does not describe $command"
  run "$command" --help
  [ "$code" = 0 ] && [ "$(printf '%s\n' "$out" | head -1 | cut -d' ' -f1-3)" = "Usage: modara $command" ] ||
    fail "$command --help: $out"
done

# On a terminal: colours, unless NO_COLOR says otherwise.
e2e_start
cp "$data"/*.dat "$E2E_DIR"/
e2e_launch "$modara show chord Major C"
e2e_wait_for "EXIT=0" || e2e_fail "show on a terminal"
e2e_capture -e | grep -qF $'\x1b[1mC Major chord' || e2e_fail "no bold heading on a terminal"
e2e_launch "NO_COLOR=1 $modara show chord Major C"
e2e_wait_for "EXIT=0" || e2e_fail "show with NO_COLOR"
e2e_capture -e | grep -F 'C Major chord' | grep -qF $'\x1b[1m' && e2e_fail "colours despite NO_COLOR"

# MODARA_MIDI: the full-screen program records what it plays, and the file stays valid
# when the program is killed.
printf 'scale("Minor",[1,-3,5])\nscale("Major",[1,3,5])\n' >"$E2E_DIR/chords.dat"
# The shell notes its own process number, which the program then takes over.
e2e_launch "MODARA_WAV=$E2E_DIR/sound.wav MODARA_MIDI=$E2E_DIR/session.mid sh -c 'echo \$\$ >$E2E_DIR/pid; exec $modara'"
e2e_wait_for "Choose Option" || e2e_fail "the main menu did not show"
e2e_send Down Enter
e2e_wait_for "Choose Key" || e2e_fail "the key menu did not open"
e2e_send Enter
e2e_wait_for "Choose Chord" || e2e_fail "the chord menu did not open"
e2e_send Down Enter
e2e_wait_for "C Major chord" || e2e_fail "no display of C Major"
e2e_wait_for "║║♫       ♫       ♫ " || e2e_fail "the notes of C Major did not play"
kill -KILL "$(cat "$E2E_DIR/pid")"
e2e_wait_for "EXIT=137" || e2e_fail "the program was not killed"
bytes=($(midi_bytes "$E2E_DIR/session.mid"))
expect_midi_track "MODARA_MIDI" e2e_fail
# The three notes of C major, C E G above middle C, each switched on and off.
notes=$(printf '%s\n' "${bytes[@]:22}" | tr '\n' ' ' | grep -o '144 [0-9]* 100' | cut -d' ' -f2 | tr '\n' ' ')
[ "$notes" = "72 76 79 " ] || e2e_fail "MODARA_MIDI: notes $notes"
echo "subcommands ok"
