#include "platform/terminal/terminal_renderer.h"

#include <algorithm>

#include "platform/screen/cp437.h"

namespace platform {
namespace {

// Unchanged cells between two changed ones are sent again when there are at most this
// many: cheaper than the cursor move that would skip them.
constexpr int kMaxReprintGap = 3;
// A cursor start line of 32 and above (bit 5) hides the PC's cursor.
constexpr int kHiddenCursorLine = 32;
// A cursor of four scan lines and more is drawn as a block, a thinner one as a line.
constexpr int kBlockCursorLines = 4;

const char* const kResetAndClear = "\x1b[0m\x1b[2J";
const char* const kCursorOn = "\x1b[?25h";
const char* const kCursorOff = "\x1b[?25l";
// DECSCUSR: the PC cursor blinks, so the blinking forms.
const char* const kBlockCursor = "\x1b[1 q";
const char* const kLineCursor = "\x1b[3 q";

}  // namespace

TerminalRenderer::TerminalRenderer(ColourDepth depth, bool cursor_styles, ScreenSize terminal)
    : cursor_styles_(cursor_styles), terminal_(terminal) {
  for (int attr = 0; attr < 256; ++attr) sgr_[attr] = sgr_for_attribute(static_cast<std::uint8_t>(attr), depth);
}

void TerminalRenderer::resize(ScreenSize terminal) {
  terminal_ = terminal;
  invalidate();
}

void TerminalRenderer::invalidate() {
  shown_.reset();
  attribute_.reset();
  position_.reset();
  cursor_visible_.reset();
  cursor_block_.reset();
  notice_shown_ = false;
}

std::string TerminalRenderer::size_notice(ScreenSize needed, ScreenSize now) {
  return "Please enlarge the terminal to " + std::to_string(needed.cols) + "x" + std::to_string(needed.rows) +
         " (now " + std::to_string(now.cols) + "x" + std::to_string(now.rows) + ")";
}

std::string TerminalRenderer::render(const ScreenBuffer& screen, Position cursor, CursorShape shape) {
  if (terminal_.rows < screen.rows() || terminal_.cols < screen.cols()) return render_notice(screen.size());
  notice_shown_ = false;

  std::string out;
  if (!shown_ || shown_->size() != screen.size()) {
    // Whatever the terminal showed goes, including anything outside the screen's area.
    out += kResetAndClear;
    shown_.reset();
    attribute_.reset();
    position_.reset();
  }
  for (int row = 0; row < screen.rows(); ++row) paint_row(screen, row, out);
  shown_ = screen;

  if (shape.start_line >= kHiddenCursorLine) {
    hide_cursor(out);
  } else {
    show_cursor(screen, cursor, shape, out);
  }
  return out;
}

std::string TerminalRenderer::render_notice(ScreenSize needed) {
  if (notice_shown_) return {};
  std::string out = kResetAndClear;
  out += "\x1b[H";
  out += size_notice(needed, terminal_).substr(0, static_cast<std::size_t>(std::max(terminal_.cols, 0)));
  // The terminal's contents now are not the screen's: the next frame that fits is sent whole.
  shown_.reset();
  attribute_.reset();
  position_.reset();
  hide_cursor(out);
  notice_shown_ = true;
  return out;
}

bool TerminalRenderer::changed(const ScreenBuffer& screen, int row, int col) const {
  return !shown_ || shown_->at(row, col) != screen.at(row, col);
}

void TerminalRenderer::paint_row(const ScreenBuffer& screen, int row, std::string& out) {
  int col = 0;
  while (col < screen.cols()) {
    if (!changed(screen, row, col)) {
      ++col;
      continue;
    }
    int last_changed = col;
    for (int next = col + 1; next < screen.cols() && next - last_changed <= kMaxReprintGap + 1; ++next) {
      if (changed(screen, row, next)) last_changed = next;
    }
    move_to({row, col}, out);
    for (; col <= last_changed; ++col) paint_cell(screen.at(row, col), out);
    // Past the terminal's last column the cursor waits to wrap; where it is then is unclear.
    position_ = col < terminal_.cols ? std::optional<Position>(Position{row, col}) : std::nullopt;
  }
}

void TerminalRenderer::paint_cell(const Cell& cell, std::string& out) {
  if (attribute_ != cell.attr) {
    out += sgr_[cell.attr];
    attribute_ = cell.attr;
  }
  out += cp437::to_utf8(cell.ch);
}

void TerminalRenderer::move_to(Position at, std::string& out) {
  if (position_ == at) return;
  out += "\x1b[" + std::to_string(at.row + 1) + ';' + std::to_string(at.col + 1) + 'H';
  position_ = at;
}

void TerminalRenderer::show_cursor(const ScreenBuffer& screen, Position cursor, CursorShape shape, std::string& out) {
  move_to({std::clamp(cursor.row, 0, screen.rows() - 1), std::clamp(cursor.col, 0, screen.cols() - 1)}, out);
  if (cursor_styles_) {
    bool block = shape.start_line > shape.end_line || shape.end_line - shape.start_line + 1 >= kBlockCursorLines;
    if (cursor_block_ != block) out += block ? kBlockCursor : kLineCursor;
    cursor_block_ = block;
  }
  if (cursor_visible_ != true) out += kCursorOn;
  cursor_visible_ = true;
}

void TerminalRenderer::hide_cursor(std::string& out) {
  if (cursor_visible_ != false) out += kCursorOff;
  cursor_visible_ = false;
}

}  // namespace platform
