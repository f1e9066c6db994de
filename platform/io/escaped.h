#pragma once
// Text from outside (an operand, a file name) made safe for a one-line message on a
// terminal: control characters are shown escaped, so a newline cannot break the line and an
// escape sequence cannot reach the terminal.
#include <string>
#include <string_view>

namespace platform {

// `text` with each control byte (0x00-0x1F and 0x7F) written as \n, \r, \t or \xNN.
std::string controls_escaped(std::string_view text);

}  // namespace platform
