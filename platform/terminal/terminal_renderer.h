#pragma once
// Turns frames of the virtual screen into the bytes that bring a terminal up to date.
//
// The renderer remembers what the terminal shows and sends only the cells that differ,
// each run of them after the shortest cursor move there, with a colour change only where
// the attribute changes and only of what changes. A run of blanks goes out as an erase and
// a run of one glyph as a repeat where the terminal declares those. Every cell goes out as
// its code-page-437 glyph in UTF-8, so no byte of screen content can reach the terminal as
// a control character; the only controls in the output are the renderer's own (cursor
// moves with CR, LF and escape sequences, colours, erase, repeat, clear, cursor visibility
// and shape). The plain screen blank, as a program leaves it, goes out as the terminal's
// clear in its own colours. A terminal larger than the screen shows it at its top-left;
// one smaller gets a one-line notice instead, and the whole screen once it is large enough.
#include <optional>
#include <string>

#include "platform/devices.h"
#include "platform/screen/screen_buffer.h"
#include "platform/terminal/stream_capabilities.h"
#include "platform/terminal/terminal_palette.h"

namespace platform {

class TerminalRenderer {
 public:
  // `cursor_styles`: the terminal understands DECSCUSR (block and underline cursors).
  TerminalRenderer(ColourDepth depth, bool cursor_styles, ScreenSize terminal, StreamCapabilities stream = {});

  // The terminal changed size; what it shows is unknown, so the next frame is sent whole.
  void resize(ScreenSize terminal);
  // What the terminal shows is unknown (it was given to another program meanwhile).
  void invalidate();

  // The bytes that make the terminal show `screen` with the cursor at `cursor` in `shape`.
  // Empty when it shows exactly that already.
  std::string render(const ScreenBuffer& screen, Position cursor, CursorShape shape);

  // The line shown while the terminal is smaller than the screen needs.
  static std::string size_notice(ScreenSize needed, ScreenSize now);

 private:
  bool changed(const ScreenBuffer& screen, int row, int col) const;
  void paint_row(const ScreenBuffer& screen, int row, std::string& out);
  // Sends cells `from` to `to` of a row, the cursor standing at `from`.
  void paint_span(const ScreenBuffer& screen, int row, int from, int to, std::string& out);
  void set_attribute(std::uint8_t attr, std::string& out);
  void move_to(Position at, std::string& out);
  // The shortest bytes that take the cursor from `from` (where it stands, if known) to `to`.
  std::string move_bytes(std::optional<Position> from, Position to) const;
  bool clears_plain_screen(const ScreenBuffer& screen, std::string& out);
  void show_cursor(const ScreenBuffer& screen, Position cursor, CursorShape shape, std::string& out);
  void hide_cursor(std::string& out);
  std::string render_notice(ScreenSize needed);

  std::string sgr_[256];
  ColourDepth depth_;
  bool cursor_styles_;
  StreamCapabilities stream_;
  bool plain_cleared_ = false;  // the terminal shows its own clear screen for the plain one
  ScreenSize terminal_;
  std::optional<ScreenBuffer> shown_;      // what the terminal shows, when known
  std::optional<std::uint8_t> attribute_;  // the colours in effect on the terminal
  std::optional<Position> position_;       // where the terminal's cursor stands
  std::optional<bool> cursor_visible_;
  std::optional<bool> cursor_block_;
  bool notice_shown_ = false;
};

}  // namespace platform
