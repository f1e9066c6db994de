#pragma once
// The ear trainer's named windows and status lines, as the framework's window definitions:
// loaded from this text rather than a file, so the program needs nothing beside it.
#include <string_view>

namespace modara::quiz {

// A status text holds at most one "%": the running score goes there. Each fits the 70 columns
// left of the quick-key label.
inline constexpr std::string_view kQuizDefinitions =
    "window_def(\"background\",10,19,31,\" Modara Quiz \",0,0,24,80,1,255,\"\xC9\xBB\xC8\xBC\xCD\xBA\")\n"
    "window_def(\"question\",20,31,30,\" Question \",3,26,9,52,1,255,\"\xDA\xBF\xC0\xD9\xC4\xB3\")\n"
    "window_def(\"typing\",21,112,112,\" Type the name \",14,26,3,52,1,255,\"\xDA\xBF\xC0\xD9\xC4\xB3\")\n"
    "status_def(\"main\",48,\"Up, Down: choose   Enter: start   Esc: end the quiz\")\n"
    "status_def(\"level\",48,\"Up, Down: choose a level   Enter: start   Esc: back\")\n"
    "status_def(\"question\",48,\"Score %   R: again   Enter: choose   T: type it   Esc: stop\")\n"
    "status_def(\"answer\",48,\"Score %   Up, Down: choose   Enter: answer   Esc: back\")\n"
    "status_def(\"typing\",112,\"Score %   Type the name   Enter: answer   Enter alone: back\")\n"
    "status_def(\"rates\",48,\"The weakest first   Up, Down: scroll   Esc: back\")\n"
    "status_def(\"message\",79,\"Any key closes the box\")\n";

}  // namespace modara::quiz
