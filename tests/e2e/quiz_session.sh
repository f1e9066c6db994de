# The ear trainer: a voice it cannot have refused in one line; then at 80x25 in tmux with
# --seed and -q (the notes shown, not played): five
# chord questions answered from the menu and by typing, some right and some wrong, the
# score on the status line after each; the history file's lines; the success rates; Esc
# out with exit code 0; and a kill during a question leaves only whole history lines.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")
data=$(e2e_abs_path "$2/chords.dat")
data=${data%/chords.dat}

e2e_start
history="$E2E_DIR/xdg/modara/quiz.log"

# An unknown voice, or one whose SoundFont is missing: one line and exit code 2, before the
# screen is taken over (no terminal is needed to say so).
refused() {
  local says=$1
  shift
  local errors code
  errors=$("$@" </dev/null 2>&1)
  code=$?
  [ "$code" -eq 2 ] || e2e_fail "$* ended with $code, not 2"
  [ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] && [[ $errors == *"$says"* ]] || e2e_fail "$* said: $errors"
}
refused 'modara quiz: unknown voice "pianox"' "$modara" quiz --voice pianox
refused "modara quiz: MODARA_SOUNDFONT names no SoundFont file" env MODARA_SOUNDFONT="$E2E_DIR/none.sf2" \
  "$modara" quiz --voice piano

start_quiz() {
  e2e_launch_quiz
  e2e_send Down Enter
  e2e_wait_for "Choose Level" || e2e_fail "the level menu did not open"
  e2e_send Enter
}
e2e_launch_quiz() {
  rm -f "$E2E_DIR/pid"
  e2e_launch "sh -c 'echo \$\$ >$E2E_DIR/pid; exec env XDG_DATA_HOME=$E2E_DIR/xdg \"\$@\"' sh $modara quiz --seed 7 -q --data $data 2>$E2E_DIR/err.txt"
  e2e_wait_for "Choose Quiz" || e2e_fail "the quiz menu did not show"
}

# Waits for the question whose notes are $1, answers it with the keys $2... (T and a name
# types it) and checks the
# box that follows ($verdict, $it_was) and, once it is closed, the score $score.
answer() {
  local notes=$1
  shift
  e2e_wait_for "Notes: $notes " || e2e_fail "expected the question with the notes $notes"
  e2e_send "$@"
  e2e_wait_for " $verdict " || e2e_fail "the answer to $notes was not called $verdict"
  e2e_shows "It was: $it_was" || e2e_fail "the box does not say it was $it_was"
  e2e_send x
  e2e_wait_gone " $verdict " || e2e_fail "the box did not close"
  e2e_capture | tail -n 1 | grep -qF "Score $score " || e2e_fail "the status line does not show the score $score"
}

start_quiz
verdict=Right it_was="E Minor chord" score="1 of 1" answer "E G B" Enter Down Enter
verdict=Right it_was="D Minor chord" score="2 of 2" answer "D F A" t minor Enter
verdict=Wrong it_was="D#/Eb Dominant 7th chord" score="2 of 3" answer "Eb G Bb Db" Enter Enter
verdict=Right it_was="B Diminished chord" score="3 of 4" answer "B D F" t dim Enter
verdict=Wrong it_was="F Augmented chord" score="3 of 5" answer "F A C#" Enter Enter

# Esc leaves the round at the sixth question, unanswered.
e2e_wait_for "Notes: G B D F# " || e2e_fail "no sixth question"
e2e_send Escape
e2e_wait_gone "Question" || e2e_fail "Esc did not leave the round"

expected_history=$(printf 'chord\t%s\t%s\t%s\n' Minor Minor right Minor Minor right "Dominant 7th" Major wrong \
  Diminished Diminished right Augmented Major wrong)
[ "$(cut -f 2- "$history")" = "$expected_history" ] || e2e_fail "the history holds $(cat -A "$history")"
cut -f 1 "$history" | grep -qvE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$' &&
  e2e_fail "a history line's time is not a UTC time: $(cut -f 1 "$history")"

# The success rates, the weakest first: the lowest share right, then the most asked.
e2e_send Down Down Enter
e2e_wait_for "Success rates ═" || e2e_fail "the success rates did not show"
expected_rates="Chords    Augmented                      0 of 1    0%
Chords    Dominant 7th                   0 of 1    0%
Chords    Minor                          2 of 2  100%
Chords    Diminished                     1 of 1  100%"
[ "$(e2e_capture | sed -n '5,8p' | awk -F '║' '{ print $4 }')" = "$expected_rates" ] || e2e_fail "the rates are not as expected"
e2e_send Escape Escape
e2e_expect_exit 0 "Esc out of the quiz menu"

# A kill while a question waits, after one more answer: every line stays whole.
e2e_run clear
start_quiz
e2e_wait_for "Notes: " || e2e_fail "no question after the restart"
e2e_send Enter Enter
e2e_wait_for "It was: " || e2e_fail "no answer box after the restart"
e2e_send x
e2e_wait_gone "It was: " || e2e_fail "the box did not close after the restart"
e2e_wait_for "Notes: " || e2e_fail "no question to kill the program in"
kill -KILL "$(cat "$E2E_DIR/pid")"
e2e_wait_for "EXIT=137" || e2e_fail "the program was not killed"
[ "$(wc -l <"$history")" -eq 6 ] || e2e_fail "the history does not hold six lines: $(cat -A "$history")"
[ "$(tail -c 1 "$history" | od -An -c | tr -d ' ')" = '\n' ] || e2e_fail "the history's last line is cut"
awk -F '\t' 'NF != 5 { bad = 1 } END { exit bad }' "$history" || e2e_fail "a history line is not whole"

e2e_stop
echo "PASS"
