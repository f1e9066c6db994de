#pragma once
// The display and keyboard on a real terminal.
//
// On construction it takes the terminal over: the alternate screen, raw mode (Ctrl-C,
// Ctrl-Z, Ctrl-S and Ctrl-Q arrive as characters; nothing is echoed), and hooks that give
// the terminal back on every way out (see terminal_guard.h). It reads the terminal's bytes
// itself, times them as they arrive and decodes them (KeyInput), also while a note or a
// pause runs (wait_for), and sends frames as differences through TerminalRenderer. Keys
// typed ahead wait, in order, until read; input is never flushed. A resize, or the terminal
// being taken back after a stop, repaints the last frame at once, also while the program
// waits for a key, a note or a pause.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/devices.h"
#include "platform/screen/screen_buffer.h"
#include "platform/terminal/key_input.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminal_renderer.h"

namespace platform {

class Terminal : public Display, public Keyboard, private ByteSource {
 public:
  // Takes over the terminal on `input_fd` and `output_fd`. Throws RunTimeError
  // (kTerminalUnusable) when they are not a terminal.
  explicit Terminal(int input_fd = 0, int output_fd = 1);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void present(const ScreenBuffer& screen, Position cursor, CursorShape shape) override;
  std::optional<std::uint8_t> read_code() override;
  // Lets `duration` pass, taking in the keys typed meanwhile: how notes and pauses wait.
  void wait_for(std::chrono::nanoseconds duration);

  // Gives the terminal back as it was found. Idempotent; afterwards nothing more is shown
  // and input has ended.
  void restore();

 private:
  KeyTime now() const override;
  std::optional<std::string> wait_for_bytes(std::optional<KeyTime> until) override;
  void rest_until(KeyTime until) override;
  // Milliseconds for poll until `until`, rounded up so that a wait never ends early.
  int poll_timeout(std::optional<KeyTime> until) const;

  void handle_events();
  void send(const std::string& bytes);
  ScreenSize query_size() const;

  int input_fd_;
  int output_fd_;
  termios shell_mode_;
  TerminalCapabilities capabilities_;
  KeyInput input_;
  TerminalRenderer renderer_;
  TerminalGuard guard_;
  std::optional<ScreenBuffer> frame_;
  Position cursor_;
  CursorShape cursor_shape_;
  bool restored_ = false;
};

}  // namespace platform
