#pragma once
// The command tail: the arguments after the program name joined by blanks, with leading
// blanks and tabs removed.
#include <string>
#include <vector>

namespace platform {

std::string command_tail(const std::vector<std::string>& args);

}  // namespace platform
