#pragma once
// The ear trainer's full screen, on the framework: a menu of Intervals, Chords, Scales and
// the success rates; a menu of levels; then questions one after another until Esc, each
// played (or with -q shown as notes) and answered from a menu of the level's types or by
// typing a name, with the right answer, its notes and its spelling shown in a message box
// and the running score on the status line.
#include "modara/quiz/quiz_args.h"

namespace platform {
class Platform;
}

namespace modara::quiz {

// Runs until Esc in the first menu (or the end of input); returns the exit code, 0.
int run_quiz(platform::Platform& platform, const QuizSettings& settings);

}  // namespace modara::quiz
