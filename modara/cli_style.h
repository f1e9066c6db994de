#pragma once
// The subcommands' colours: ANSI escapes when they are wanted, the plain text otherwise.
#include <string>
#include <string_view>

namespace modara {

class Style {
 public:
  explicit Style(bool colour) : colour_(colour) {}

  std::string heading(std::string_view text) const { return wrap("\x1b[1m", text); }
  std::string root_mark(std::string_view text) const { return wrap("\x1b[1;31m", text); }
  std::string name(std::string_view text) const { return wrap("\x1b[1m", text); }
  std::string faint(std::string_view text) const { return wrap("\x1b[2m", text); }

  // The escapes around a name, for output built a piece at a time: empty without colour.
  std::string_view name_start() const { return colour_ ? "\x1b[1m" : ""; }
  std::string_view faint_start() const { return colour_ ? "\x1b[2m" : ""; }
  std::string_view end() const { return colour_ ? "\x1b[0m" : ""; }

 private:
  std::string wrap(std::string_view code, std::string_view text) const {
    if (!colour_) return std::string(text);
    return std::string(code) + std::string(text) + "\x1b[0m";
  }
  bool colour_;
};

}  // namespace modara
