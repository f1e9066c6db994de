#pragma once
// The subcommands' colours: ANSI escapes when they are wanted, the plain text otherwise.
#include <string>
#include <string_view>

namespace modara {

class Style {
 public:
  explicit Style(bool colour) : colour_(colour) {}

  std::string heading(std::string_view text) const { return wrap(kBold, text); }
  std::string root_mark(std::string_view text) const { return wrap(kRed, text); }

  // The escapes around a piece of output built a part at a time: empty without colour.
  std::string_view name_start() const { return when_coloured(kBold); }
  std::string_view faint_start() const { return when_coloured(kFaint); }
  std::string_view end() const { return when_coloured(kReset); }

 private:
  static constexpr std::string_view kBold = "\x1b[1m";
  static constexpr std::string_view kRed = "\x1b[1;31m";
  static constexpr std::string_view kFaint = "\x1b[2m";
  static constexpr std::string_view kReset = "\x1b[0m";

  std::string_view when_coloured(std::string_view code) const { return colour_ ? code : std::string_view(); }
  std::string wrap(std::string_view code, std::string_view text) const {
    return std::string(when_coloured(code)) + std::string(text) + std::string(end());
  }

  bool colour_;
};

}  // namespace modara
