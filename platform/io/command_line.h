#pragma once
// The command tail: the arguments after the program name joined by blanks, with leading
// blanks and tabs removed.
#include <optional>
#include <string>
#include <vector>

namespace platform {

std::string command_tail(const std::vector<std::string>& args);

// The folder that holds the running program's executable, so that a program can find the
// files installed beside it from any working folder; nothing when the system does not say.
std::optional<std::string> program_folder();

}  // namespace platform
