#include "platform/terminal/terminal_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/screen/cell.h"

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
const char* const kPlainColours = "\x1b[0m";
const char* const kCursorOn = "\x1b[?25h";
const char* const kCursorOff = "\x1b[?25l";
// DECSCUSR: the PC cursor blinks, so the blinking forms.
const char* const kBlockCursor = "\x1b[1 q";
const char* const kLineCursor = "\x1b[3 q";

std::size_t digits(int n) { return std::to_string(n).size(); }

}  // namespace

TerminalRenderer::TerminalRenderer(ColourDepth depth, bool cursor_styles, ScreenSize terminal,
                                   StreamCapabilities stream)
    : depth_(depth), cursor_styles_(cursor_styles), stream_(std::move(stream)), terminal_(terminal) {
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
  plain_cleared_ = false;
}

std::string TerminalRenderer::size_notice(ScreenSize needed, ScreenSize now) {
  return "Please enlarge the terminal to " + std::to_string(needed.cols) + "x" + std::to_string(needed.rows) +
         " (now " + std::to_string(now.cols) + "x" + std::to_string(now.rows) + ")";
}

std::string TerminalRenderer::render(const ScreenBuffer& screen, Position cursor, CursorShape shape) {
  if (terminal_.rows < screen.rows() || terminal_.cols < screen.cols()) return render_notice(screen.size());
  notice_shown_ = false;

  std::string out;
  if (!clears_plain_screen(screen, out)) {
    if (!shown_ || shown_->size() != screen.size()) {
      // Whatever the terminal showed goes, including anything outside the screen's area.
      out += kResetAndClear;
      shown_.reset();
      attribute_.reset();
      position_.reset();
    }
    for (int row = 0; row < screen.rows(); ++row) paint_row(screen, row, out);
    shown_ = screen;
  }

  if (shape.start_line >= kHiddenCursorLine) {
    hide_cursor(out);
  } else {
    show_cursor(screen, cursor, shape, out);
  }
  return out;
}

// The plain screen blank (every cell a blank in the plain attribute, as a program leaves
// the screen when it ends) is the terminal's own clear screen: one clear instead of every
// blank painted in the plain colours.
bool TerminalRenderer::clears_plain_screen(const ScreenBuffer& screen, std::string& out) {
  const Cell plain{' ', kPlainAttr};
  for (int row = 0; row < screen.rows(); ++row) {
    for (int col = 0; col < screen.cols(); ++col) {
      if (screen.at(row, col) != plain) {
        plain_cleared_ = false;
        return false;
      }
    }
  }
  if (plain_cleared_) return true;
  out += kPlainColours;
  out += stream_.clear_sequence;
  // What the terminal shows now is no frame's colours: any later frame is sent whole.
  shown_.reset();
  attribute_.reset();
  position_ = Position{0, 0};
  plain_cleared_ = true;
  return true;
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
  plain_cleared_ = false;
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
    paint_span(screen, row, col, last_changed, out);
    col = last_changed + 1;
  }
}

void TerminalRenderer::paint_span(const ScreenBuffer& screen, int row, int from, int to, std::string& out) {
  int col = from;
  while (col <= to) {
    const Cell cell = screen.at(row, col);
    int run_end = col;
    while (run_end + 1 <= to && screen.at(row, run_end + 1) == cell) ++run_end;
    const int count = run_end - col + 1;
    set_attribute(cell.attr, out);
    const std::string glyph = cp437::to_utf8(cell.ch);
    const int after = run_end + 1;

    // Three ways to send the run; the shortest goes.
    const std::size_t plain = glyph.size() * static_cast<std::size_t>(count);
    std::size_t repeat = plain;
    if (stream_.repeats_glyphs && count > 1) repeat = glyph.size() + 3 + digits(count - 1);
    std::size_t erase = plain;
    std::string skip;
    if (stream_.erases_runs && cell.ch == ' ') {
      // The erase leaves the cursor where it is; more of the span means a move past the run.
      if (after <= to) skip = move_bytes(Position{row, col}, Position{row, after});
      erase = 3 + digits(count) + skip.size();
    }
    if (erase < plain && erase <= repeat) {
      out += "\x1b[" + std::to_string(count) + "X";
      out += skip;
      position_ = Position{row, after <= to ? after : col};
    } else {
      if (repeat < plain) {
        out += glyph + "\x1b[" + std::to_string(count - 1) + "b";
      } else {
        for (int i = 0; i < count; ++i) out += glyph;
      }
      // Past the terminal's last column the cursor waits to wrap; where it is then is unclear.
      position_ = after < terminal_.cols ? std::optional<Position>(Position{row, after}) : std::nullopt;
    }
    col = after;
  }
}

void TerminalRenderer::set_attribute(std::uint8_t attr, std::string& out) {
  if (attribute_ == attr) return;
  out += attribute_ ? sgr_change(*attribute_, attr, depth_) : sgr_[attr];
  attribute_ = attr;
}

void TerminalRenderer::move_to(Position at, std::string& out) {
  if (position_ == at) return;
  out += move_bytes(position_, at);
  position_ = at;
}

std::string TerminalRenderer::move_bytes(std::optional<Position> from, Position to) const {
  auto csi = [](int n, char final_byte) {
    return "\x1b[" + (n == 1 ? std::string() : std::to_string(n)) + final_byte;
  };
  std::string best = "\x1b[";
  if (to.row != 0 || to.col != 0) best += std::to_string(to.row + 1);
  if (to.col != 0) best += ";" + std::to_string(to.col + 1);
  best += "H";
  if (!from) return best;

  // Up or down first (LF steps down one line and keeps the column), then along the row.
  std::vector<std::string> vertical;
  const int down = to.row - from->row;
  if (down == 0) vertical.emplace_back();
  if (down > 0) {
    vertical.push_back(std::string(static_cast<std::size_t>(down), '\n'));
    vertical.push_back(csi(down, 'B'));
  }
  if (down < 0) vertical.push_back(csi(-down, 'A'));
  std::vector<std::string> horizontal;
  const int right = to.col - from->col;
  if (right == 0) horizontal.emplace_back();
  if (right > 0) horizontal.push_back(csi(right, 'C'));
  if (right < 0) horizontal.push_back(csi(-right, 'D'));
  horizontal.push_back(to.col == 0 ? "\r" : "\r" + csi(to.col, 'C'));
  horizontal.push_back("\x1b[" + std::to_string(to.col + 1) + "G");
  for (const std::string& v : vertical) {
    for (const std::string& h : horizontal) {
      if (v.size() + h.size() < best.size()) best = v + h;
    }
  }
  return best;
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
