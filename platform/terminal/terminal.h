#pragma once
// The display and keyboard on a real terminal.
//
// On construction it takes the terminal over: the alternate screen, raw mode (Ctrl-C,
// Ctrl-Z, Ctrl-S and Ctrl-Q arrive as characters; nothing is echoed), and hooks that give
// the terminal back on every way out (see terminal_guard.h). It reads the terminal's bytes
// itself and decodes them with KeyDecoder, and sends frames as differences through
// TerminalRenderer. Keys typed ahead stay in the terminal's input buffer, in order, until
// read; input is never flushed. A resize, or the terminal being taken back after a stop,
// repaints the last frame at once, also while the program waits for a key.
#include <cstdint>
#include <optional>

#include "platform/devices.h"
#include "platform/screen/screen_buffer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminal_renderer.h"

namespace platform {

class Terminal : public Display, public Keyboard {
 public:
  // Takes over the terminal on `input_fd` and `output_fd`. Throws RunTimeError
  // (kTerminalUnusable) when they are not a terminal.
  explicit Terminal(int input_fd = 0, int output_fd = 1);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void present(const ScreenBuffer& screen, Position cursor, CursorShape shape) override;
  std::optional<std::uint8_t> read_code() override;

  // Gives the terminal back as it was found. Idempotent; afterwards nothing more is shown
  // and input has ended.
  void restore();

 private:
  void handle_events();
  void send(const std::string& bytes);
  ScreenSize query_size() const;
  // Waits for bytes (or, with a partial sequence held, for the short pause that ends it)
  // and feeds them to the decoder. False once input has ended.
  bool take_input();

  int input_fd_;
  int output_fd_;
  termios shell_mode_;
  TerminalCapabilities capabilities_;
  KeyDecoder decoder_;
  TerminalRenderer renderer_;
  TerminalGuard guard_;
  std::optional<ScreenBuffer> frame_;
  Position cursor_;
  CursorShape cursor_shape_;
  bool input_ended_ = false;
  bool restored_ = false;
};

}  // namespace platform
