#pragma once
// The way into and out of a program on the real terminal and sound card, shared by every
// program built on the platform. It is the one place run-time errors are caught: whichever
// way the program ends, every file is closed and the terminal given back before a report is
// printed or the exit code returned.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;

inline constexpr int kRunTimeErrorExit = 2;
inline constexpr int kInternalErrorExit = 3;

// Runs `program` on a platform over the terminal and the sound devices, with `args` (the
// arguments after the program's name), and returns the exit code: the program's own, the
// one asked for through Platform::exit, kRunTimeErrorExit after a run-time error, or
// kInternalErrorExit after any other exception. Reports go to standard error, headed by
// `name`.
int run_on_terminal(std::string_view name, const std::vector<std::string>& args,
                    const std::function<int(Platform&)>& program);

}  // namespace platform
