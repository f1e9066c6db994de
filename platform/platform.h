#pragma once
// The platform the framework draws on: one explicit object that owns the screen and its
// windows, the output channels, and the devices (display, keyboard, speaker, clock).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/io/files.h"
#include "platform/io/format.h"
#include "platform/line_editor.h"
#include "platform/screen/window_layer.h"

namespace platform {

// Thrown by Platform::exit and caught at the program's entry, which then ends the program
// with `code` after the same clean-up as any other way out. It is not an error.
struct ExitRequest {
  int code;
};

class Platform {
 public:
  // `args` are the program's arguments after its name; `size` the text mode.
  Platform(Devices devices, std::vector<std::string> args = {}, ScreenSize size = {});

  WindowLayer& windows() { return windows_; }
  const WindowLayer& windows() const { return windows_; }
  const ScreenBuffer& screen() const { return windows_.screen(); }
  Channels& channels() { return channels_; }

  // The command tail, read afresh from the arguments on every call.
  std::string command_tail() const;
  // Ends the program with exit code `code`: the entry closes the files, gives the terminal
  // back and exits.
  [[noreturn]] void exit(int code) { throw ExitRequest{code}; }

  // Output to the selected channel: the active window, or a file channel.
  void write(std::string_view text);
  void write_format(std::string_view fmt, const std::vector<FormatArg>& args);
  void newline();
  // Output to `channel` (the screen or an open file channel) without selecting it, so that
  // nothing, a failed write included, leaves a file selected for later screen output.
  void write_to(std::string_view channel, std::string_view text);
  void write_format_to(std::string_view channel, std::string_view fmt, const std::vector<FormatArg>& args);

  // One character from the keyboard, without echo: an extended key gives 0 and then its
  // scan code. Ctrl-Z (a first code of 26, not a scan code), and input that has ended,
  // fail the read.
  std::optional<std::uint8_t> read_char();
  // One line typed at the keyboard, edited in the active window (see line_editor.h). Fails,
  // as read_char does, on Ctrl-Z or input that has ended; the field then stays as it is.
  std::optional<std::string> read_line(const LineOptions& options = {});
  // Sounds `hz` for `centiseconds`; returns when done.
  void sound(int centiseconds, int hz);
  // Waits `centiseconds`.
  void pause(int centiseconds);

  CursorShape cursor_shape() const { return cursor_shape_; }
  void set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }
  const std::string& break_switch() const { return break_switch_; }
  void set_break_switch(std::string setting) { break_switch_ = std::move(setting); }

  // Shows the current screen on the display now.
  void present();
  // Flushes and closes every open file channel.
  void close_files() { channels_.close_all(); }

 private:
  Devices devices_;
  std::vector<std::string> args_;
  WindowLayer windows_;
  Channels channels_;
  CursorShape cursor_shape_;
  std::string break_switch_ = "on";
  // The last code read was the 0 of an extended key.
  bool scan_code_next_ = false;
};

}  // namespace platform
