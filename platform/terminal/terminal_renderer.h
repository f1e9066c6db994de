#pragma once
// Turns frames of the virtual screen into the bytes that bring a terminal up to date.
//
// The renderer remembers what the terminal shows and sends only the cells that differ,
// each run of them after one cursor move, with a colour change only where the attribute
// changes. Every cell goes out as its code-page-437 glyph in UTF-8, so no byte of screen
// content can reach the terminal as a control character; the only controls in the output
// are the renderer's own escape sequences (cursor position, colours, clear, cursor
// visibility and shape). A terminal larger than the screen shows it at its top-left; one
// smaller gets a one-line notice instead, and the whole screen once it is large enough.
#include <optional>
#include <string>

#include "platform/devices.h"
#include "platform/screen/screen_buffer.h"
#include "platform/terminal/terminal_palette.h"

namespace platform {

class TerminalRenderer {
 public:
  // `cursor_styles`: the terminal understands DECSCUSR (block and underline cursors).
  TerminalRenderer(ColourDepth depth, bool cursor_styles, ScreenSize terminal);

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
  void paint_cell(const Cell& cell, std::string& out);
  void move_to(Position at, std::string& out);
  void show_cursor(const ScreenBuffer& screen, Position cursor, CursorShape shape, std::string& out);
  void hide_cursor(std::string& out);
  std::string render_notice(ScreenSize needed);

  std::string sgr_[256];
  bool cursor_styles_;
  ScreenSize terminal_;
  std::optional<ScreenBuffer> shown_;      // what the terminal shows, when known
  std::optional<std::uint8_t> attribute_;  // the colours in effect on the terminal
  std::optional<Position> position_;       // where the terminal's cursor stands
  std::optional<bool> cursor_visible_;
  std::optional<bool> cursor_block_;
  bool notice_shown_ = false;
};

}  // namespace platform
