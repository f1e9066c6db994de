#pragma once
// The format operation. Each '%' takes the next value. It may be followed by '-' (pad on the
// right), a width (a leading '0' pads with zeros), '.' and a precision (for texts, the most
// characters taken), and a conversion letter: d integer, u unsigned, c character, s text,
// x hexadecimal, f e g reals. Without a letter the value is written in its own form (text as
// it is, an integer in decimal). Shorter results are padded with blanks on the left to the
// width. A '%' inside a value is never interpreted. Fewer values than placeholders is
// run-time error 1603.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/basic_types.h"

namespace platform {

struct FormatArg {
  std::variant<long, Char, std::string, double> value;

  FormatArg(int i) : value(static_cast<long>(i)) {}  // NOLINT: arguments are written inline
  FormatArg(long i) : value(i) {}                    // NOLINT
  FormatArg(Char c) : value(c) {}                    // NOLINT
  FormatArg(double r) : value(r) {}                  // NOLINT
  FormatArg(std::string s) : value(std::move(s)) {}  // NOLINT
  FormatArg(std::string_view s) : value(std::string(s)) {}  // NOLINT
  FormatArg(const char* s) : value(std::string(s)) {}       // NOLINT
};

std::string format(std::string_view fmt, const std::vector<FormatArg>& args);

}  // namespace platform
