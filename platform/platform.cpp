/*
 * Routes output to the window layer or a file channel, and turns key codes into edited lines.
 * Screen text changes only the window layer until present hands it to the display, which reading a
 * key, sounding and pausing do before they wait. read_char remembers between calls that a scan
 * code is due, so both codes of an extended key must be read through it, in order.
 */
#include "platform/platform.h"

#include "platform/io/command_line.h"
#include "platform/line_editor.h"

namespace platform {

using key_code::kEndOfInput;
using key_code::kEnter;
using key_code::kEsc;
using key_code::kExtended;

Platform::Platform(Devices devices, std::vector<std::string> args, ScreenSize size)
    : devices_(devices), args_(std::move(args)), windows_(size) {}

std::string Platform::command_tail() const { return platform::command_tail(args_); }

void Platform::write(std::string_view text) { write_to(channels_.selected(), text); }

void Platform::write_format(std::string_view fmt, const std::vector<FormatArg>& args) {
  // The text is built in full first, so a format error leaves nothing half written.
  write(format(fmt, args));
}

void Platform::write_to(std::string_view channel, std::string_view text) {
  if (channel == kScreenChannel) {
    windows_.write(text);
  } else {
    channels_.write_to(channel, text);
  }
}

void Platform::write_format_to(std::string_view channel, std::string_view fmt, const std::vector<FormatArg>& args) {
  write_to(channel, format(fmt, args));
}

void Platform::newline() { write("\n"); }

std::optional<std::uint8_t> Platform::read_char() {
  // The screen goes out before the wait for a key; the scan code of an extended key is
  // already there, after its 0.
  if (!scan_code_next_) present();
  std::optional<std::uint8_t> code = devices_.keyboard.read_code();
  // The code after a 0 is a scan code: 26 there is Alt-[ or Alt-{, not Ctrl-Z.
  const bool scan_code = scan_code_next_;
  // A 0 that is itself a scan code does not announce another, so after 0, 0 the next code is an
  // ordinary one. Ended input compares unequal to 0 and clears the flag.
  scan_code_next_ = code == 0 && !scan_code;
  if (!code || (*code == kEndOfInput && !scan_code)) return std::nullopt;
  return code;
}

std::optional<std::string> Platform::read_line(const LineOptions& options) {
  LineEditor editor(windows_, options.max_length);
  while (true) {
    const std::optional<std::uint8_t> code = read_char();
    if (!code) return std::nullopt;
    if (*code == kEnter) return editor.finish();
    // Without a kept text, Esc goes on to the editor, which ignores it.
    if (*code == kEsc && options.kept_on_esc) return editor.finish_with(*options.kept_on_esc);
    if (*code != kExtended) {
      editor.character(*code);
      continue;
    }
    // The flag is set here, so a 26 comes through as a scan code and only ended input fails this
    // read.
    const std::optional<std::uint8_t> scan = read_char();
    if (!scan) return std::nullopt;
    editor.extended(*scan);
  }
}

void Platform::sound(int centiseconds, int hz) {
  present();
  devices_.speaker.tone(hz, centiseconds);
}

void Platform::pause(int centiseconds) {
  present();
  devices_.clock.pause(centiseconds);
}

void Platform::present() {
  devices_.display.present(windows_.screen(), windows_.screen_cursor(), cursor_shape_);
}

}  // namespace platform
