/*
 * Drives WindowLayer through its public calls and compares the screen cells, the cursor and the
 * active window with worked-out values. The single-window cases cover limits, frames, writing and
 * scrolling; the later ones stack windows and check what shows after shift, go_to and remove. Two
 * ideas run through them: shift raises a window and makes it active, while go_to only makes it
 * active, and what lies beneath a window is decided by opening order, not by raising. Two fixtures
 * supply ready-made stacks, built afresh for each test.
 */
#include "platform/screen/window_layer.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace {

using platform::Cell;
using platform::WindowLayer;
using platform::WindowParams;

// Gives 0 when f raises nothing, so one comparison covers success and failure. Exceptions of other
// types pass through and fail the test.
int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RunTimeError& e) {
    return e.number();
  }
  return 0;
}

// Takes screen coordinates, not window ones: in a framed window the first interior cell is one row
// down and one column right of the box's corner.
std::string row(const WindowLayer& w, int r, int c, int len) { return w.screen().text(r, c, len); }

TEST(WindowLayer, RunTimeErrors) {
  WindowLayer w;
  // 20 + 6 = 26 rows, one more than the screen's 25; the next case needs 75 + 6 = 81 of 80
  // columns.
  EXPECT_EQ(error_of([&] { w.open(1, 7, 0, "", 20, 0, 6, 10); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 0, "", 0, 75, 2, 6); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 0, "", -1, 0, 2, 6); }), platform::error::kBoxOffScreen);
  // Fits on the screen, but a frame leaves no interior in a box two cells high or wide, and that
  // raises the same error.
  EXPECT_EQ(error_of([&] { w.open(1, 7, 30, "", 0, 0, 2, 10); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 30, "", 0, 0, 10, 2); }), platform::error::kBoxOffScreen);
  // Numbers run from 1 to 127, so 0 and 128 are the nearest ones refused.
  EXPECT_EQ(error_of([&] { w.open(0, 7, 0, "", 0, 0, 2, 2); }), platform::error::kBadWindowNumber);
  EXPECT_EQ(error_of([&] { w.open(128, 7, 0, "", 0, 0, 2, 2); }), platform::error::kBadWindowNumber);
  EXPECT_EQ(error_of([&] { w.shift(5); }), platform::error::kBadWindowNumber);
  // A number outside the range is an error even for remove; one inside the range with no window
  // open is passed over.
  EXPECT_EQ(error_of([&] { w.remove(0); }), platform::error::kBadRemoveNumber);
  EXPECT_EQ(error_of([&] { w.remove(200); }), platform::error::kBadRemoveNumber);
  EXPECT_EQ(error_of([&] { w.remove(5); }), 0) << "removing a window that is not open is ignored";
  EXPECT_EQ(error_of([&] { w.open(WindowParams{1, 7, 30, "", 0, 0, 5, 5, true, 255, "abc"}); }),
            platform::error::kBadBorder);
  w.open(1, 7, 30, "", 0, 0, 5, 10);  // interior 3 x 8
  EXPECT_EQ(error_of([&] { w.field(3, 0, 1, "x"); }), platform::error::kOutsideWindow);
  // 5 + 4 = 9 runs past the 8 columns. The field further down, from column 0 with length 8, fits
  // exactly.
  EXPECT_EQ(error_of([&] { w.field(0, 5, 4, "x"); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.field_attr(0, -1, 2, 7); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.set_cursor(0, 8); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.reframe(30, "", 255, "12345"); }), platform::error::kBadBorder);
  EXPECT_EQ(error_of([&] { w.field(2, 0, 8, "x"); }), 0);
  // Positions near the integer limit are outside too, not an overflow.
  constexpr int kMax = std::numeric_limits<int>::max();
  // Here the sum of column and length exceeds the int range, so a check that added them as ints
  // would overflow before it could refuse.
  EXPECT_EQ(error_of([&] { w.field(0, kMax, 1, "x"); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.field(0, 1, kMax, "x"); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.field_attr(0, kMax - 1, 5, 7); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.open(2, 7, 0, "", kMax, 0, 1, 1); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(2, 7, 0, "", 0, 1, 1, kMax); }), platform::error::kBoxOffScreen);
}

TEST(WindowLayer, AtMostFortyNineWindows) {
  WindowLayer w;
  // One-cell windows on the same cell: the limit counts open windows, not the room they take.
  for (int i = 0; i < 49; ++i) w.open(1 + i, 7, 0, "", 0, 0, 1, 1);
  EXPECT_EQ(error_of([&] { w.open(50, 7, 0, "", 0, 0, 1, 1); }), platform::error::kTooManyWindows);
  // Closing one window frees a place, so the same open then succeeds.
  w.remove_active();
  EXPECT_EQ(error_of([&] { w.open(50, 7, 0, "", 0, 0, 1, 1); }), 0);
}

TEST(WindowLayer, FrameTitleAndBorder) {
  WindowLayer w;
  // The title is centred: 19 columns between the corners less 15 for the title leaves 4, two on
  // each side.
  w.open(WindowParams{71, 31, 30, " Choose Option ", 1, 1, 10, 21, true, 255, platform::kDoubleBorder});
  EXPECT_EQ(row(w, 1, 1, 21), "╔══ Choose Option ══╗");
  EXPECT_EQ(row(w, 2, 1, 21), "║                   ║");
  EXPECT_EQ(row(w, 10, 1, 21), "╚═══════════════════╝");
  EXPECT_EQ(w.screen().at(1, 1).attr, 30);
  EXPECT_EQ(w.screen().at(2, 2).attr, 31);
  // Title position 0 starts right after the corner, and the new border replaces the old one along
  // with the title.
  w.reframe(10, "Hi", 0, platform::kSingleBorder);
  EXPECT_EQ(row(w, 1, 1, 21), "┌Hi─────────────────┐");
  w.reframe(10, "A title much too long to fit", 255, platform::kSingleBorder);
  EXPECT_EQ(row(w, 1, 1, 21), "┌A title much too lo┐") << "a long title is cut at the corner";
}

TEST(WindowLayer, WriteTabsWrapAndScroll) {
  WindowLayer w;
  w.open(9, 7, 0, "", 0, 0, 3, 20);
  // Tab stops are 8 columns apart: E lands on column 8 and G on 16. The third stop would be 24,
  // past the 20 columns.
  w.write("C\tE\tG\t");
  EXPECT_EQ(row(w, 0, 0, 20), "C       E       G   ");
  EXPECT_EQ(w.cursor(), (platform::Position{0, 19})) << "the third tab ends the line; the next char wraps";
  w.clear();
  // 19 characters bring the cursor to column 19 with that cell still free. The 20th fills it and
  // the cursor reads the same, so wrap_pending() is what tells the two states apart.
  w.write("0123456789012345678");
  EXPECT_FALSE(w.wrap_pending());
  w.write("9");
  EXPECT_EQ(w.cursor(), (platform::Position{0, 19})) << "the cursor waits on the last column";
  EXPECT_TRUE(w.wrap_pending());
  w.write("x");
  EXPECT_EQ(row(w, 1, 0, 1), "x") << "wrap happens before a character past the last column";
  // x is on row 1, so line3 takes row 2, and the second newline scrolls x up to row 0.
  w.write("\nline3\nline4");
  EXPECT_EQ(row(w, 0, 0, 5), "x    ") << "the bottom line scrolled everything up";
  EXPECT_EQ(row(w, 1, 0, 5), "line3");
  EXPECT_EQ(row(w, 2, 0, 5), "line4");
}

TEST(WindowLayer, FillingTheInteriorExactlyDoesNotScroll) {
  WindowLayer w;
  w.open(1, 19, 31, "", 0, 0, 24, 80);
  // The frame leaves 22 by 78 cells. Scrolling as soon as the last one is filled would lose the
  // top line and leave the bottom one blank.
  w.write(std::string(22 * 78, '\xB0'));
  EXPECT_EQ(w.screen().at(1, 1).ch, 0xB0);
  EXPECT_EQ(w.screen().at(22, 78).ch, 0xB0);
  EXPECT_EQ(w.screen().at(0, 1).ch, 0xC4) << "the frame is untouched";
  EXPECT_EQ(w.cursor(), (platform::Position{21, 77}));
}

// Writing the last column leaves the wrap for the next character, but the cursor query
// gives a position inside the window, the one the hardware cursor shows.
TEST(WindowLayer, TheCursorAfterALineFilledToItsLastColumnIsOneTheWindowAccepts) {
  WindowLayer w;
  w.open(5, 7, 30, "", 3, 10, 5, 12);  // interior: rows 4..6, columns 11..20
  w.write("0123456789");
  const platform::Position at = w.cursor();
  EXPECT_EQ(at, (platform::Position{0, 9}));
  // The box's corner (3, 10), plus 1 each way for the frame, plus the cursor (0, 9) gives (4, 20).
  EXPECT_EQ(w.screen_cursor(), (platform::Position{4, 20}));
  // Setting the cursor drops the waiting wrap even though the position is unchanged, so x
  // overwrites the 9 and y is the one that wraps.
  EXPECT_EQ(error_of([&] { w.set_cursor(at.row, at.col); }), 0);
  w.write("x");
  EXPECT_EQ(row(w, 4, 11, 10), "012345678x") << "set back there, the next character goes on that cell";
  w.write("y");
  EXPECT_EQ(row(w, 5, 11, 1), "y");
}

TEST(WindowLayer, TheInteriorIsInsideTheFrameOrTheWholeBox) {
  WindowLayer w;
  EXPECT_EQ(w.interior(), (platform::Rectangle{{0, 0}, {25, 80}})) << "the plain screen";
  w.open(1, 7, 30, "", 2, 3, 5, 10);
  // The first pair is the corner, the second the size: a frame moves the corner in by 1 and takes
  // 2 off height and width.
  EXPECT_EQ(w.interior(), (platform::Rectangle{{3, 4}, {3, 8}}));
  w.open(2, 7, 0, "", 2, 3, 5, 10);
  EXPECT_EQ(w.interior(), (platform::Rectangle{{2, 3}, {5, 10}}));
}

TEST(WindowLayer, FieldsTruncateAndPadAndAttributesKeepCharacters) {
  WindowLayer w;
  w.open(83, 48, 0, "", 24, 0, 1, 80);
  // The text is cut to the field's 5 columns. The next field pads xy with blanks to 4.
  w.field(0, 0, 5, "abcdefgh");
  w.field(0, 5, 4, "xy");
  EXPECT_EQ(row(w, 24, 0, 10), "abcdexy   ");
  // Covers columns 1 and 2, so b changes colour while d in column 3 keeps 48.
  w.field_attr(0, 1, 2, 121);
  EXPECT_EQ(w.screen().at(24, 1), (Cell{'b', 121}));
  EXPECT_EQ(w.screen().at(24, 3), (Cell{'d', 48}));
}

TEST(WindowLayer, ScrollUpDownSidewaysAndBeyond) {
  WindowLayer w;
  w.open(9, 7, 0, "", 0, 0, 3, 4);
  w.write("abcdefghijkl");
  // Negative rows move the contents down and positive columns move them left; the cells uncovered
  // turn blank.
  w.scroll(-1, 0);
  EXPECT_EQ(row(w, 0, 0, 4) + row(w, 1, 0, 4), "    abcd");
  w.scroll(0, 1);
  EXPECT_EQ(row(w, 1, 0, 4), "bcd ");
  w.scroll(5, 0);
  EXPECT_EQ(row(w, 2, 0, 4), "    ");

  // Any distance of the window's size or more clears it, however large.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // -3 and 4 are exactly the window's height and width. kMin has no positive counterpart in int,
  // so a distance obtained by negating it would overflow.
  for (auto [rows, cols] : {std::pair{kMax, 0}, {kMin, 0}, {0, kMax}, {0, kMin}, {-3, 0}, {0, 4}}) {
    w.clear();
    w.write("abcdefghijkl");
    w.scroll(rows, cols);
    EXPECT_EQ(row(w, 0, 0, 4) + row(w, 1, 0, 4) + row(w, 2, 0, 4), std::string(12, ' ')) << rows << "," << cols;
  }
}

TEST(WindowLayer, RemovingRestoresTheScreenUnderneath) {
  WindowLayer w;
  w.open(1, 19, 0, "", 0, 0, 25, 80);
  w.write(std::string(25 * 80, 'o'));
  const platform::ScreenBuffer before = w.screen();
  w.open(71, 31, 30, "menu", 2, 3, 6, 20);
  w.open(72, 31, 30, "inner", 4, 10, 6, 20);
  w.remove_active();
  w.remove_active();
  EXPECT_EQ(w.screen(), before);
  EXPECT_EQ(w.active(), 1);
  w.remove_all();
  EXPECT_EQ(w.open_count(), 0u);
  EXPECT_EQ(row(w, 0, 0, 3), "   ");
  EXPECT_FALSE(w.active());
}

TEST(WindowLayer, NewestWindowWithANumberIsFound) {
  WindowLayer w;
  w.open(71, 31, 0, "", 0, 0, 1, 5);
  w.write("old");
  w.open(71, 31, 0, "", 1, 0, 1, 5);
  w.open(9, 7, 0, "", 2, 0, 1, 5);
  // Picks the 71 on row 1, opened last, although 9 is newer than both.
  w.go_to(71);
  w.write("new");
  EXPECT_EQ(row(w, 1, 0, 3), "new");
  w.remove(71);
  EXPECT_EQ(row(w, 1, 0, 3), "   ");
  EXPECT_EQ(w.active(), 71) << "removing the active window hands over to the one beneath it";
  // Each window keeps its own cursor, so the mark follows the old text.
  w.write("!");
  EXPECT_EQ(row(w, 0, 0, 4), "old!");
}

// A window written to while another was active, or after a go_to, shows those writes when
// it is shifted back to: what it shows is never a picture taken before them.
TEST(WindowLayer, ShiftingBackShowsEveryWriteMadeToTheWindow) {
  WindowLayer w;
  w.open(10, 31, 30, "", 2, 2, 6, 20);
  w.write("first ");
  w.open(20, 48, 0, "", 24, 0, 1, 80);
  w.shift(10);
  w.shift(20);
  w.go_to(10);
  w.write("second");
  w.go_to(20);
  w.shift(10);
  // The cursor of 10 stayed after "first " through the shifts, so the second text continues the
  // line.
  EXPECT_EQ(row(w, 3, 3, 12), "first second");
}

// Removing a window brought forward by go_to and written to leaves every newer window whole.
TEST(WindowLayer, RemovingAnOlderWindowWrittenAfterAGoToLeavesTheNewerOneWhole) {
  WindowLayer w;
  w.open(10, 31, 30, "", 2, 2, 6, 20);
  w.open(20, 48, 30, "", 2, 2, 6, 20);
  // 20 has the same box as 10, so nothing done to 10 below may alter a cell.
  const platform::ScreenBuffer newer = w.screen();
  w.go_to(10);
  w.write("older");
  w.remove(10);
  EXPECT_EQ(w.screen(), newer);
}

// A backdrop of 'o' over the whole screen, with windows opened on it that overlap.
class OverlappingWindows : public testing::Test {
 protected:
  void SetUp() override {
    w.open(1, 19, 0, "", 0, 0, 25, 80);
    // 2000 characters fill the window exactly; the wrap stays pending and nothing scrolls.
    w.write(std::string(25 * 80, 'o'));
    backdrop = w.screen();
  }
  // Opens window `number` with its number written in it.
  void open(int number, int row, int col) {
    // The attribute comes from the number, so a cell shows whose it is: 41 for window 10, 51 for
    // 20.
    w.open(number, 31 + number, 30, "", row, col, 8, 30);
    w.write(std::to_string(number));
  }
  // Whether every cell inside the box of `p` shows what `inside` shows, and every other one
  // what `outside` shows.
  ::testing::AssertionResult shows(const WindowParams& p, const platform::ScreenBuffer& inside,
                                   const platform::ScreenBuffer& outside) const {
    for (int r = 0; r < 25; ++r) {
      for (int c = 0; c < 80; ++c) {
        const bool in = r >= p.row && r < p.row + p.height && c >= p.col && c < p.col + p.width;
        if (w.screen().at(r, c) != (in ? inside : outside).at(r, c)) {
          return ::testing::AssertionFailure() << "cell " << r << "," << c << " shows "
                                               << w.screen().text(r, c, 1);
        }
      }
    }
    return ::testing::AssertionSuccess();
  }
  // parameters() describes the active window, so this visits the window and returns. It uses go_to
  // both ways, as a shift would change the stacking under test.
  WindowParams params_of(int number) {
    std::optional<int> active = w.active();
    w.go_to(number);
    WindowParams p = w.parameters();
    if (active) w.go_to(*active);
    return p;
  }

  WindowLayer w;
  platform::ScreenBuffer backdrop;
};

TEST_F(OverlappingWindows, RemovingAnOlderWindowLeavesTheNewerOnesAsTheyAreOnScreen) {
  open(10, 2, 2);
  open(20, 5, 20);
  open(30, 12, 40);  // overlaps 20 only
  // Raises 20 over 30, which met it on row 12, columns 40 to 49. The picture taken next is what
  // both must keep.
  w.shift(20);
  const platform::ScreenBuffer all = w.screen();
  const WindowParams twenty = params_of(20), thirty = params_of(30);

  w.remove(10);
  EXPECT_EQ(w.active(), 20) << "the active window stays active";
  for (const WindowParams& p : {twenty, thirty}) {
    for (int r = p.row; r < p.row + p.height; ++r) EXPECT_EQ(row(w, r, p.col, p.width), all.text(r, p.col, p.width));
  }
  // Row 3 lies above the box of 20, so the backdrop must show there.
  EXPECT_EQ(row(w, 3, 2, 18), std::string(18, 'o')) << "10 is gone where nothing covered it";

  // Where 20 covered 10, what lay under 10 shows once 20 goes too.
  w.remove(30);
  w.remove(20);
  EXPECT_EQ(w.screen(), backdrop);
}

TEST_F(OverlappingWindows, RemovingTheActiveWindowAfterAShiftToIt) {
  open(10, 2, 2);
  open(20, 5, 20);
  const platform::ScreenBuffer both = w.screen();
  const WindowParams twenty = params_of(20);

  // Shifted to, 10 is raised over 20; once it goes, 20 shows whole again.
  w.shift(10);
  w.remove_active();
  // Window 1, not 20: 20 was opened after 10, so it is not beneath it.
  EXPECT_EQ(w.active(), 1);
  EXPECT_TRUE(shows(twenty, both, backdrop));
  w.remove(20);
  EXPECT_EQ(w.screen(), backdrop);
}

TEST_F(OverlappingWindows, RemovingAWindowRepaintedOverANewerOneBringsTheNewerOneBack) {
  open(10, 2, 2);
  // Raises the backdrop over 10, so the picture taken below shows 20 on plain backdrop with 10
  // hidden.
  w.shift(1);
  open(20, 5, 20);
  const platform::ScreenBuffer both = w.screen();
  const WindowParams twenty = params_of(20);
  w.shift(10);  // and now covers 20 where they overlap
  // Confirms that the overlap now belongs to 10 (31 + 10 = 41); otherwise the removal below would
  // prove nothing.
  ASSERT_EQ(w.screen().at(6, 21).attr, 41);

  w.remove(10);
  EXPECT_EQ(w.active(), 1);
  EXPECT_TRUE(shows(twenty, both, backdrop)) << "20 as it was before 10 was raised over it";
  w.remove(20);
  EXPECT_EQ(w.screen(), backdrop);
}

// The program's own sequence: backdrop 1, results 8, formula line 20 and status line 83 on
// the bottom row, then the menus 71.
class ProgramWindows : public testing::Test {
 protected:
  void SetUp() override {
    w.open(platform::WindowParams{1, 19, 31, " Modara ", 0, 0, 24, 80, true, 255, platform::kDoubleBorder});
    w.open(8, 10, 14, " Results", 16, 1, 7, 78);
    w.open(20, 48, 0, "", 24, 0, 1, 80);
    // Goes to window 20, opened last. Its text and the status line's differ in the third letter,
    // which lets bottom() tell which is on top.
    w.write("Usr cursor keys to scroll, Press Esc to exit");
    status_line("Use cursor keys to scroll, Press Esc to exit");
  }

  // What the status line operations do: open 83 over the bottom row, or bring it forward,
  // and give the caller back with the status line still on top.
  void status_line(const std::string& text) {
    std::optional<int> caller = w.active();
    w.open(83, 48, 0, "", 24, 0, 1, 80);
    w.field(0, 0, 80, text);
    give_back(*caller);
  }
  void status_refresh() {
    std::optional<int> caller = w.active();
    w.shift(83);
    give_back(*caller);
  }
  // The order matters: the caller is raised first and 83 over it, then go_to makes the caller
  // active without raising it. A shift at the end would cover the status line when the caller is
  // 20, on the same row.
  void give_back(int caller) {
    w.shift(caller);
    w.shift(83);
    w.go_to(caller);
  }
  // The display of one item: formula line cleared over the status line, results written.
  void display() {
    std::optional<int> caller = w.active();
    w.shift(20);
    w.clear();
    w.shift(8);
    w.write("C\tE\tG\t");
    w.shift(20);  // a degree number, written from the results window
    w.write(" 1 ");
    w.shift(8);
    w.shift(*caller);
  }
  std::string bottom() const { return w.screen().text(24, 0, 20); }

  WindowLayer w;
};

TEST_F(ProgramWindows, StatusLineShowsAtStartUpAndTheCallerIsActive) {
  EXPECT_EQ(bottom(), "Use cursor keys to s");
  EXPECT_EQ(w.active(), 20);
}

TEST_F(ProgramWindows, ShiftingBringsTheFormulaLineAndTheStatusLineInTurn) {
  w.open(71, 31, 30, " Choose Key ", 1, 24, 14, 16);
  w.open(71, 31, 30, " Choose Scale ", 1, 44, 14, 20);
  display();
  EXPECT_EQ(bottom(), " 1                  ") << "the formula line is over the status line";
  EXPECT_EQ(w.active(), 71);
  status_refresh();
  EXPECT_EQ(bottom(), "Use cursor keys to s") << "the status line is back over the formula line";
  EXPECT_EQ(w.active(), 71);
  display();
  EXPECT_EQ(bottom(), " 1                  ");
}

TEST_F(ProgramWindows, RemovingTheItemMenuAfterADisplayLeavesTheKeyMenuActive) {
  w.open(71, 31, 30, " Choose Key ", 1, 24, 14, 16);
  w.write("key menu");
  w.open(71, 31, 30, " Choose Scale ", 1, 44, 14, 20);
  display();
  w.remove_active();
  ASSERT_EQ(w.active(), 71);
  EXPECT_EQ(w.parameters().title, " Choose Key ") << "beneath means opened earlier, whatever was shifted";
  EXPECT_EQ(w.screen().at(1, 44), (Cell{' ', 19})) << "the backdrop is back where the item menu was";
  // The key menu's interior starts at column 25 and holds 8 characters, so the mark lands on
  // column 33.
  w.write("!");
  EXPECT_EQ(w.screen().at(2, 33).ch, '!') << "writes go to the key menu";
}

TEST_F(ProgramWindows, ShiftToTheActiveWindowChangesNothing) {
  // SetUp leaves 20 active with 83 above it, so this first shift is what makes 83 active.
  w.shift(83);
  const platform::ScreenBuffer before = w.screen();
  w.shift(83);
  EXPECT_EQ(w.screen(), before);
  EXPECT_EQ(w.active(), 83);
}

TEST(WindowLayer, OtherTextModes) {
  for (platform::ScreenSize size : {platform::ScreenSize{43, 80}, platform::ScreenSize{50, 132}}) {
    WindowLayer w(size);
    w.open(83, 48, 0, "", size.rows - 1, 0, 1, size.cols);
    w.field(0, 0, size.cols, "status");
    EXPECT_EQ(w.screen().text(size.rows - 1, 0, 6), "status");
    // One row further down is off the screen: with 43 rows, 42 is the last.
    EXPECT_EQ(error_of([&] { w.open(83, 48, 0, "", size.rows, 0, 1, size.cols); }), platform::error::kBoxOffScreen);
  }
}

}  // namespace
