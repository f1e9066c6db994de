/*
 * Checks the renderer by playing its output into a small terminal emulator and comparing the cells
 * that result, so a test need not fix the exact bytes. A ScreenBuffer goes to render() with a
 * cursor position and shape, the returned string is fed to a VirtualTerminal, and expect_shows()
 * compares glyphs and colours cell by cell. The renderer remembers what it sent, so its frames
 * must reach the same emulator in order; a string dropped in between leaves the two out of step.
 * Exact strings are compared where the bytes saved are the point, as with an unchanged frame or a
 * colour change.
 */
#include "platform/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/cp437.h"

namespace platform {
namespace {

// A terminal that understands exactly what the renderer may send: cursor moves (CUP, CUU,
// CUD, CUF, CUB, CHA, CR and LF), colours (SGR, each property on its own), erasing
// characters (ECH, in the current colours) and the screen (ED), repeating the last glyph
// (REP), cursor visibility (DECTCEM) and shape (DECSCUSR), and UTF-8 text. Any other byte,
// another C0 or a C1 control above all, or text or a move past the edge, fails the test.
class VirtualTerminal {
 public:
  VirtualTerminal(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

  // Dispatches on the byte at i; escape() and text() return the index just past what they
  // consumed. A control sequence or UTF-8 character must be whole within one call, since nothing
  // partial is kept for the next one.
  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes[i] == '\x1b') {
        i = escape(bytes, i);
      } else if (bytes[i] == '\r') {
        col_ = 0;
        ++i;
      } else if (bytes[i] == '\n') {
        // The column is left alone, so a bare line feed goes straight down; a new line at the left
        // edge needs the carriage return too.
        if (row_ + 1 >= rows_) ADD_FAILURE() << "a line feed from the last row, which would scroll";
        ++row_;
        ++i;
      } else {
        i = text(bytes, i);
      }
    }
  }

  // The colours an SGR sequence sets from the terminal's plain colours, as this terminal
  // keeps them: what a cell written after it shows.
  static std::string pen_after(const std::string& sgr) {
    // Running the expected SGR through the same parser lets two different spellings of one colour
    // state compare equal, such as a full sequence against a chain of small changes.
    VirtualTerminal vt(1, 1);
    vt.feed(sgr);
    return vt.pen_.text();
  }

  char32_t glyph(int row, int col) const { return cell(row, col).glyph; }
  const std::string& colours(int row, int col) const { return cell(row, col).colours; }
  // Cells written or erased one by one since the last forget_writes() (a clear is neither).
  const std::set<std::pair<int, int>>& written() const { return written_; }
  void forget_writes() { written_.clear(); }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_style() const { return cursor_style_; }

 private:
  struct Pen {
    std::string foreground, background;  // their SGR parameters; "" the terminal's own
    bool bold = false, blink = false, reverse = false;
    std::string text() const {
      // A canonical text for comparing: "0;38;5;231;48;5;19" gives "38;5;231/48;5;19", and the
      // plain pen gives "/".
      return foreground + "/" + background + (bold ? " bold" : "") + (blink ? " blink" : "") +
             (reverse ? " reverse" : "");
    }
  };
  struct VCell {
    char32_t glyph = U' ';
    // Kept as text, so later changes to pen_ do not reach cells already written.
    std::string colours = Pen{}.text();
  };
  VCell& cell(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  const VCell& cell(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }

  void select_graphics(const std::string& params) {
    std::vector<std::string> p;
    std::size_t from = 0;
    while (true) {
      const std::size_t semicolon = params.find(';', from);
      // On the last parameter semicolon is npos, and substr() cuts the huge count down to the rest
      // of the string. An empty params still yields one empty entry, which is read below as 0, a
      // reset.
      p.push_back(params.substr(from, semicolon - from));
      if (semicolon == std::string::npos) break;
      from = semicolon + 1;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
      const int n = p[i].empty() ? 0 : std::stoi(p[i]);
      if (n == 0) {
        pen_ = Pen{};
      } else if (n == 1 || n == 22) {
        pen_.bold = n == 1;
      } else if (n == 5 || n == 25) {
        pen_.blink = n == 5;
      } else if (n == 7 || n == 27) {
        pen_.reverse = n == 7;
      } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
        pen_.foreground = p[i];
      } else if (n >= 40 && n <= 47) {
        // Bright backgrounds (100 to 107) are left to fail below, because attribute bit 7 means
        // blink. The default-colour codes 39 and 49 fail as well, so only a 0 brings back the
        // terminal's own colours.
        pen_.background = p[i];
      } else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == "5") {
        (n == 38 ? pen_.foreground : pen_.background) = p[i] + ";5;" + p[i + 2];
        // Steps over the two operands; otherwise the 5 in 38;5;231 would be read as blink.
        i += 2;
      } else {
        ADD_FAILURE() << "an unexpected SGR parameter " << p[i];
      }
    }
  }

  void move(int row, int col) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
      // A real terminal would clamp such a move to the edge and hide the mistake. Here it fails,
      // and the cursor stays where it was.
      ADD_FAILURE() << "a cursor move outside the terminal to " << row << "," << col;
      return;
    }
    row_ = row;
    col_ = col;
  }

  void blank(int row, int col) {
    // Erased cells take the current pen, as on a terminal with background colour erase, so the
    // renderer must set the run's colours before erasing it.
    cell(row, col) = VCell{U' ', pen_.text()};
    written_.insert({row, col});
  }

  std::size_t escape(const std::string& bytes, std::size_t start) {
    std::size_t i = start + 1;
    if (i >= bytes.size() || bytes[i] != '[') {
      ADD_FAILURE() << "an escape that is not a control sequence at byte " << start;
      return bytes.size();
    }
    std::string params, intermediates;
    // The range 0x30 to 0x3F takes in the digits, ';' and the '?' of private modes, so "?25"
    // arrives here as one string.
    for (++i; i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F; ++i) params += bytes[i];
    for (; i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F; ++i) intermediates += bytes[i];
    if (i >= bytes.size()) {
      ADD_FAILURE() << "a control sequence cut off at byte " << start;
      return i;
    }
    char final_byte = bytes[i];
    std::string sequence = bytes.substr(start, i + 1 - start);
    const bool numeric = params.find_first_not_of("0123456789") == std::string::npos;
    // A missing count means 1. Parameters such as "?25" or "5;10" also give 1 rather than going to
    // stoi(), and the branches that use n require numeric first.
    const int n = params.empty() || !numeric ? 1 : std::stoi(params);
    if (!intermediates.empty() && !(final_byte == 'q' && intermediates == " ")) {
      ADD_FAILURE() << "an unexpected control sequence: ESC" << sequence.substr(1);
    } else if (final_byte == 'H') {
      std::size_t semicolon = params.find(';');
      // CUP counts from 1 and the cells from 0: "5;10" moves to row 4, column 9. Missing
      // parameters mean the top left, and a lone row means column 0.
      move(params.empty() ? 0 : std::stoi(params.substr(0, semicolon)) - 1,
           semicolon == std::string::npos ? 0 : std::stoi(params.substr(semicolon + 1)) - 1);
    } else if (numeric && std::string("ABCDG").find(final_byte) != std::string::npos) {
      // The relative moves go through move() unclamped, so an overshoot is reported instead of
      // stopping at the edge.
      if (final_byte == 'A') move(row_ - n, col_);
      if (final_byte == 'B') move(row_ + n, col_);
      if (final_byte == 'C') move(row_, col_ + n);
      if (final_byte == 'D') move(row_, col_ - n);
      if (final_byte == 'G') move(row_, n - 1);
    } else if (final_byte == 'm') {
      select_graphics(params);
    } else if (final_byte == 'X' && numeric) {
      if (col_ + n > cols_) ADD_FAILURE() << "an erase past the right edge";
      // The cursor stays put after an erase, so the renderer must move past the run itself. The
      // limit keeps a failed erase from spilling into the next row's cells.
      for (int c = col_; c < std::min(cols_, col_ + n); ++c) blank(row_, c);
    } else if (final_byte == 'b' && numeric) {
      if (!last_glyph_) ADD_FAILURE() << "a repeat with no glyph before it";
      // Repeats go through put(), so they advance the cursor, take the current pen and count as
      // written, just like sent glyphs.
      for (int k = 0; k < n && last_glyph_; ++k) put(*last_glyph_);
    } else if (final_byte == 'J' && (params == "2" || params.empty())) {
      for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
          // With "2" the whole screen is cleared, with no parameter the part from the cursor on.
          // The cells take the current pen, so a clear sent before a colour reset would leave
          // coloured blanks.
          if (params == "2" || r > row_ || (r == row_ && c >= col_)) cell(r, c) = VCell{U' ', pen_.text()};
        }
      }
    } else if ((final_byte == 'h' || final_byte == 'l') && params == "?25") {
      cursor_visible_ = final_byte == 'h';
    } else if (final_byte == 'q') {
      cursor_style_ = std::stoi(params);
    } else {
      ADD_FAILURE() << "an unexpected control sequence: ESC" << sequence.substr(1);
    }
    // REP is accepted only while no other control sequence has come since the glyph, so a colour
    // change or a move in between makes the repeat fail.
    if (final_byte != 'b') last_glyph_.reset();
    return i + 1;
  }

  void put(char32_t c) {
    if (row_ < 0 || row_ >= rows_ || col_ < 0 || col_ >= cols_) {
      ADD_FAILURE() << "text written outside the terminal at " << row_ << "," << col_;
    } else {
      cell(row_, col_) = VCell{c, pen_.text()};
      written_.insert({row_, col_});
    }
    // After the last column col_ equals cols_, which is allowed until something else is written.
    // There is no automatic wrap: the renderer must first set the column, by CUP, CHA, CUB or a
    // carriage return.
    ++col_;
  }

  std::size_t text(const std::string& bytes, std::size_t i) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x20 || lead == 0x7F) {
      ADD_FAILURE() << "control character " << int{lead} << " at byte " << i;
      return i + 1;
    }
    // Continuation bytes (0x80 to 0xBF) and the overlong leads 0xC0 and 0xC1 get length 0 and are
    // reported. A raw C1 byte falls in the first group.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > bytes.size()) {
      ADD_FAILURE() << "byte " << int{lead} << " at " << i << " is not UTF-8 (a raw C1 control?)";
      return i + 1;
    }
    // The shift leaves the lead byte's payload bits: for E2 99 AB the mask is 0x0F, giving 2, then
    // 0x99, then 0x266B, the glyph for byte 14.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    // C1 controls can also arrive well formed, as C2 80 to C2 9F, and pass the length check above.
    if (c >= 0x80 && c <= 0x9F) ADD_FAILURE() << "C1 control " << static_cast<int>(c) << " at byte " << i;
    put(c);
    last_glyph_ = c;
    return i + length;
  }

  int rows_, cols_;
  std::vector<VCell> cells_;
  int row_ = 0, col_ = 0;
  Pen pen_;
  std::optional<char32_t> last_glyph_;
  bool cursor_visible_ = true;
  int cursor_style_ = 0;
  std::set<std::pair<int, int>> written_;
};

// A first member of 32 hides the cursor, as the {32, 7} row of the cursor test also expects.
constexpr CursorShape kHidden{32, 0};
constexpr ColourDepth kAllDepths[] = {ColourDepth::Monochrome, ColourDepth::Ansi8, ColourDepth::Ansi16,
                                      ColourDepth::Indexed256};

// The ASSERTs end only this helper, not the test that called it, so a caller that loops must check
// HasFatalFailure(). Cells of a terminal larger than the screen are not looked at.
void expect_shows(const VirtualTerminal& vt, const ScreenBuffer& screen, ColourDepth depth) {
  for (int r = 0; r < screen.rows(); ++r) {
    for (int c = 0; c < screen.cols(); ++c) {
      const Cell& cell = screen.at(r, c);
      ASSERT_EQ(vt.glyph(r, c), cp437::to_unicode(cell.ch)) << "cell " << r << "," << c;
      ASSERT_EQ(vt.colours(r, c), VirtualTerminal::pen_after(sgr_for_attribute(cell.attr, depth)))
          << "cell " << r << "," << c;
    }
  }
}

// A backdrop of shade characters with a 12-line menu whose highlight is on `highlight`.
struct MenuScreen {
  static constexpr int kTop = 3, kLeft = 2, kLines = 12, kWidth = 20;
  static constexpr std::uint8_t kMenuAttr = 0x1E, kHighlightAttr = 0x71;

  static ScreenBuffer with_highlight(int highlight) {
    ScreenBuffer screen;
    screen.fill(Cell{176, 0x13});
    for (int line = 0; line < kLines; ++line) {
      std::string item = "Item " + std::to_string(line + 1);
      for (int c = 0; c < kWidth; ++c) {
        // Past the end of the text the line is padded with spaces, so the highlight is a full bar
        // of 20 cells: "Item 1" has 6 characters and 14 blanks.
        std::uint8_t ch = c < static_cast<int>(item.size()) ? static_cast<std::uint8_t>(item[static_cast<std::size_t>(c)]) : ' ';
        screen.at(kTop + line, kLeft + c) = Cell{ch, line == highlight ? kHighlightAttr : kMenuAttr};
      }
    }
    return screen;
  }
};

TEST(TerminalRenderer, EveryByteShowsAsItsGlyphAndNoControlCharacterGoesOut) {
  ScreenBuffer screen;
  for (int r = 0; r < screen.rows(); ++r) {
    for (int c = 0; c < screen.cols(); ++c) {
      int n = r * screen.cols() + c;
      // The 2000 cells run through all 256 byte values, and since 7 is odd, n * 7 % 256 runs
      // through all 256 attributes too.
      screen.at(r, c) = Cell{static_cast<std::uint8_t>(n % 256), static_cast<std::uint8_t>(n * 7 % 256)};
    }
  }
  for (ColourDepth depth : kAllDepths) {
    TerminalRenderer renderer(depth, true, {25, 80});
    VirtualTerminal vt(25, 80);
    // The cursor goes to the last cell, so the bottom right corner must be painted and returned to
    // without scrolling.
    vt.feed(renderer.render(screen, {24, 79}, {6, 7}));
    expect_shows(vt, screen, depth);
  }
  EXPECT_EQ(cp437::to_unicode(14), U'\u266B');
  EXPECT_EQ(cp437::to_unicode(22), U'\u25AC');
  EXPECT_EQ(cp437::to_unicode(176), U'\u2591');
}

// Random frames, each changed from the one before in runs of blanks, of one repeated glyph
// and of mixed cells and colours, sent with every combination of erase and repeat at
// every depth: the terminal shows each frame exactly.
TEST(TerminalRenderer, EveryFrameShowsExactlyWithAnyStreamCapabilities) {
  for (ColourDepth depth : kAllDepths) {
    for (int caps = 0; caps < 4; ++caps) {
      StreamCapabilities stream;
      // Bit 0 of caps is erase and bit 1 repeat, so the values 0 to 3 cover neither, each alone,
      // and both.
      stream.erases_runs = (caps & 1) != 0;
      stream.repeats_glyphs = (caps & 2) != 0;
      TerminalRenderer renderer(depth, true, {25, 80}, stream);
      VirtualTerminal vt(25, 80);
      // A fixed seed per combination makes a failing frame come back on the next run.
      std::mt19937 random(static_cast<unsigned>(caps * 10 + static_cast<int>(depth)));
      auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
      ScreenBuffer screen = MenuScreen::with_highlight(0);
      for (int frame = 0; frame < 60; ++frame) {
        for (int change = pick(1, 6); change > 0; --change) {
          const int row = pick(0, 24);
          const int col = pick(0, 79);
          // Bounded by the columns left, so a run never leaves its row.
          const int length = pick(1, 80 - col);
          const int kind = pick(0, 2);
          const Cell same{static_cast<std::uint8_t>(kind == 0 ? ' ' : pick(0, 255)), static_cast<std::uint8_t>(pick(0, 255))};
          for (int c = col; c < col + length; ++c) {
            // The mixed kind draws from only four attributes (0x00, 0x11, 0x22, 0x33), so
            // neighbouring cells often share colours and short runs arise among the changes.
            screen.at(row, c) = kind == 2 ? Cell{static_cast<std::uint8_t>(pick(0, 255)), static_cast<std::uint8_t>(pick(0, 3) * 0x11)} : same;
          }
        }
        vt.feed(renderer.render(screen, {pick(0, 24), pick(0, 79)}, pick(0, 1) == 0 ? kHidden : CursorShape{6, 7}));
        expect_shows(vt, screen, depth);
        // Later frames build on this one, so going on after a mismatch would only repeat the
        // failure.
        if (testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

TEST(TerminalRenderer, ColourChangesSendOnlyWhatDiffers) {
  struct Case {
    std::uint8_t from, to;
    ColourDepth depth;
    std::string sent;
  };
  // Only the property that differs is sent: 0x1F to 0x1E changes the foreground from 15 to 14,
  // entry 227, and leaves the background alone. At Ansi8 losing the intensity bit is a bold-off
  // (22), and in monochrome losing the light background is a reverse-off (27).
  for (const Case& c : {Case{0x1F, 0x1F, ColourDepth::Indexed256, ""}, Case{0x1F, 0x1E, ColourDepth::Indexed256, "\x1b[38;5;227m"},
                        Case{0x1F, 0x7F, ColourDepth::Ansi16, "\x1b[47m"}, Case{0x9F, 0x1F, ColourDepth::Ansi16, "\x1b[25m"},
                        Case{0x0F, 0x07, ColourDepth::Ansi8, "\x1b[22m"}, Case{0x70, 0x07, ColourDepth::Monochrome, "\x1b[27m"}}) {
    EXPECT_EQ(sgr_change(c.from, c.to, c.depth), c.sent) << int{c.from} << " to " << int{c.to};
  }
}

// The plain screen blank, as a program leaves it when it ends, is the terminal's own clear.
TEST(TerminalRenderer, ThePlainScreenBlankGoesOutAsTheClear) {
  TerminalRenderer renderer(ColourDepth::Indexed256, true, {25, 80}, StreamCapabilities{false, false, "\x1b[H\x1b[J"});
  VirtualTerminal vt(25, 80);
  vt.feed(renderer.render(MenuScreen::with_highlight(3), {}, kHidden));
  const std::string exit = renderer.render(ScreenBuffer{}, {}, kHidden);
  // The reset must come first, because the clear fills the screen with whatever colours are
  // current.
  EXPECT_EQ(exit, "\x1b[0m\x1b[H\x1b[J");
  vt.feed(exit);
  for (int r = 0; r < 25; ++r) {
    // expect_shows() does not fit here: at this depth an attribute's sequence names palette
    // entries, while the clear leaves the terminal's own colours.
    for (int c = 0; c < 80; ++c) ASSERT_EQ(vt.glyph(r, c), U' ') << r << "," << c;
  }
  EXPECT_EQ(vt.colours(10, 10), VirtualTerminal::pen_after("\x1b[0m")) << "in the terminal's own colours";
  EXPECT_EQ(renderer.render(ScreenBuffer{}, {}, kHidden), "");
  // The next frame starts from the cleared state, so the renderer must not take the menu it sent
  // earlier as still on the screen.
  vt.feed(renderer.render(MenuScreen::with_highlight(1), {}, kHidden));
  expect_shows(vt, MenuScreen::with_highlight(1), ColourDepth::Indexed256);
}

TEST(TerminalRenderer, AnUnchangedFrameSendsNothing) {
  TerminalRenderer renderer(ColourDepth::Indexed256, true, {25, 80});
  ScreenBuffer screen = MenuScreen::with_highlight(0);
  EXPECT_FALSE(renderer.render(screen, {}, kHidden).empty());
  EXPECT_EQ(renderer.render(screen, {}, kHidden), "");
}

TEST(TerminalRenderer, AHighlightMoveSendsOnlyTheTwoChangedLines) {
  TerminalRenderer renderer(ColourDepth::Indexed256, true, {25, 80});
  VirtualTerminal vt(25, 80);
  ScreenBuffer before = MenuScreen::with_highlight(4);
  ScreenBuffer after = MenuScreen::with_highlight(5);
  vt.feed(renderer.render(before, {}, kHidden));
  // The first frame wrote the screen; without this, its cells would be counted among those of the
  // move.
  vt.forget_writes();

  std::string move = renderer.render(after, {}, kHidden);
  vt.feed(move);
  expect_shows(vt, after, ColourDepth::Indexed256);
  std::set<std::pair<int, int>> changed;
  for (int line : {4, 5}) {
    for (int c = 0; c < MenuScreen::kWidth; ++c) changed.insert({MenuScreen::kTop + line, MenuScreen::kLeft + c});
  }
  // Equality works both ways: the 40 cells in rows 7 and 8, columns 2 to 21, must be rewritten,
  // and touching any unchanged cell fails.
  EXPECT_EQ(vt.written(), changed);

  // What repainting those two whole lines costs, for comparison: the same renderer with
  // the two lines unknown.
  TerminalRenderer repaint(ColourDepth::Indexed256, true, {25, 80});
  ScreenBuffer unknown_lines = after;
  for (int line : {4, 5}) {
    // No cell of `after` is {0, 0}, so the next render must send all 80 columns of both rows.
    for (int c = 0; c < after.cols(); ++c) unknown_lines.at(MenuScreen::kTop + line, c) = Cell{0, 0};
  }
  repaint.render(unknown_lines, {}, kHidden);
  std::size_t two_lines = repaint.render(after, {}, kHidden).size();
  EXPECT_LE(move.size(), two_lines) << "highlight move " << move.size() << " bytes, two lines " << two_lines;
}

TEST(TerminalRenderer, ASmallTerminalShowsANoticeAndTheWholeScreenOnceLargeEnough) {
  TerminalRenderer renderer(ColourDepth::Ansi16, true, {20, 60});
  ScreenBuffer first = MenuScreen::with_highlight(0);
  VirtualTerminal small(20, 60);
  small.feed(renderer.render(first, {5, 5}, {6, 7}));
  // The notice gives columns before rows, while the size passed to the renderer is rows first:
  // {20, 60} reads as 60x20.
  std::string notice = "Please enlarge the terminal to 80x25 (now 60x20)";
  std::u32string shown;
  for (int c = 0; c < static_cast<int>(notice.size()); ++c) shown += small.glyph(0, c);
  EXPECT_EQ(shown, std::u32string(notice.begin(), notice.end()));
  EXPECT_EQ(small.glyph(0, static_cast<int>(notice.size())), U' ');
  EXPECT_FALSE(small.cursor_visible());
  EXPECT_EQ(renderer.render(MenuScreen::with_highlight(3), {}, kHidden), "") << "the notice is sent once";

  renderer.resize({25, 80});
  ScreenBuffer later = MenuScreen::with_highlight(7);
  // A new, blank emulator stands for the resized terminal, so anything the renderer wrongly took
  // as already shown would be missing here.
  VirtualTerminal large(25, 80);
  large.feed(renderer.render(later, {5, 5}, {6, 7}));
  expect_shows(large, later, ColourDepth::Ansi16);
  EXPECT_TRUE(large.cursor_visible());

  TerminalRenderer narrow(ColourDepth::Ansi16, true, {25, 20});
  VirtualTerminal tiny(25, 20);
  tiny.feed(narrow.render(later, {}, kHidden));  // cut to the width: nothing written past the edge
  EXPECT_EQ(tiny.glyph(0, 19), U't');  // "Please enlarge the t"
}

TEST(TerminalRenderer, AScreenOfAnotherSizeIsSentWholeWithItsColoursAgain) {
  TerminalRenderer renderer(ColourDepth::Indexed256, true, {50, 80});
  VirtualTerminal vt(50, 80);
  ScreenBuffer first({25, 80});
  first.fill(Cell{'a', 0x1E});
  vt.feed(renderer.render(first, {}, kHidden));
  // The same colours throughout: after the clear resets them, the first cell painted must
  // set them again, though they are the ones the renderer last sent.
  ScreenBuffer taller({43, 80});
  taller.fill(Cell{'b', 0x1E});
  vt.feed(renderer.render(taller, {}, kHidden));
  expect_shows(vt, taller, ColourDepth::Indexed256);
}

TEST(TerminalRenderer, ALargerTerminalShowsTheScreenAtItsTopLeft) {
  TerminalRenderer renderer(ColourDepth::Ansi8, false, {30, 100});
  VirtualTerminal vt(30, 100);
  ScreenBuffer screen = MenuScreen::with_highlight(2);
  vt.feed(renderer.render(screen, {}, kHidden));
  expect_shows(vt, screen, ColourDepth::Ansi8);
  // The loop covers glyphs and erased runs, not the clear, so the renderer may still clear the
  // whole terminal before painting.
  for (const auto& [row, col] : vt.written()) EXPECT_TRUE(row < 25 && col < 80) << row << "," << col;
}

TEST(TerminalRenderer, TheCursorStandsWhereTheStateSaysInItsShape) {
  struct Case {
    Position cursor;
    CursorShape shape;
    bool visible;
    int style;  // DECSCUSR: 1 blinking block, 3 blinking underline
  };
  // The first shape member decides the style: starting at 0 or 4 gives a block, at 6 an underline,
  // and 32 hides the cursor.
  const std::vector<Case> cases = {
      {{10, 20}, {6, 7}, true, 3},
      {{0, 79}, {0, 7}, true, 1},
      {{24, 0}, {4, 7}, true, 1},
      {{3, 3}, {32, 7}, false, 0},
  };
  for (const Case& c : cases) {
    TerminalRenderer renderer(ColourDepth::Indexed256, true, {25, 80});
    VirtualTerminal vt(25, 80);
    vt.feed(renderer.render(ScreenBuffer{}, c.cursor, c.shape));
    EXPECT_EQ(vt.cursor_visible(), c.visible);
    // Where a hidden cursor stands, and in what shape, is left open.
    if (!c.visible) continue;
    EXPECT_EQ(vt.row(), c.cursor.row);
    EXPECT_EQ(vt.col(), c.cursor.col);
    EXPECT_EQ(vt.cursor_style(), c.style);
    EXPECT_EQ(renderer.render(ScreenBuffer{}, c.cursor, c.shape), "") << "an unchanged cursor sends nothing";
  }

  TerminalRenderer plain(ColourDepth::Indexed256, false, {25, 80});
  VirtualTerminal vt(25, 80);
  vt.feed(plain.render(ScreenBuffer{}, {1, 1}, {0, 7}));
  EXPECT_EQ(vt.cursor_style(), 0) << "no cursor styles where the terminal has none";
}

}  // namespace
}  // namespace platform
