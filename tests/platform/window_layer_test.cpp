#include "platform/screen/window_layer.h"

#include <gtest/gtest.h>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace {

using platform::Cell;
using platform::WindowLayer;
using platform::WindowParams;

int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RunTimeError& e) {
    return e.number();
  }
  return 0;
}

std::string row(const WindowLayer& w, int r, int c, int len) { return w.screen().text(r, c, len); }

TEST(WindowLayer, RunTimeErrors) {
  WindowLayer w;
  EXPECT_EQ(error_of([&] { w.open(1, 7, 0, "", 20, 0, 6, 10); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 0, "", 0, 75, 2, 6); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 0, "", -1, 0, 2, 6); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 30, "", 0, 0, 2, 10); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(1, 7, 30, "", 0, 0, 10, 2); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_of([&] { w.open(0, 7, 0, "", 0, 0, 2, 2); }), platform::error::kBadWindowNumber);
  EXPECT_EQ(error_of([&] { w.open(128, 7, 0, "", 0, 0, 2, 2); }), platform::error::kBadWindowNumber);
  EXPECT_EQ(error_of([&] { w.shift(5); }), platform::error::kBadWindowNumber);
  EXPECT_EQ(error_of([&] { w.remove(0); }), platform::error::kBadRemoveNumber);
  EXPECT_EQ(error_of([&] { w.remove(200); }), platform::error::kBadRemoveNumber);
  EXPECT_EQ(error_of([&] { w.remove(5); }), 0) << "removing a window that is not open is ignored";
  EXPECT_EQ(error_of([&] { w.open(WindowParams{1, 7, 30, "", 0, 0, 5, 5, true, 255, "abc"}); }),
            platform::error::kBadBorder);
  w.open(1, 7, 30, "", 0, 0, 5, 10);  // interior 3 x 8
  EXPECT_EQ(error_of([&] { w.field(3, 0, 1, "x"); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.field(0, 5, 4, "x"); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.field_attr(0, -1, 2, 7); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.set_cursor(0, 8); }), platform::error::kOutsideWindow);
  EXPECT_EQ(error_of([&] { w.reframe(30, "", 255, "12345"); }), platform::error::kBadBorder);
  EXPECT_EQ(error_of([&] { w.field(2, 0, 8, "x"); }), 0);
}

TEST(WindowLayer, AtMostFortyNineWindows) {
  WindowLayer w;
  for (int i = 0; i < 49; ++i) w.open(1 + i, 7, 0, "", 0, 0, 1, 1);
  EXPECT_EQ(error_of([&] { w.open(50, 7, 0, "", 0, 0, 1, 1); }), platform::error::kTooManyWindows);
  w.remove_active();
  EXPECT_EQ(error_of([&] { w.open(50, 7, 0, "", 0, 0, 1, 1); }), 0);
}

TEST(WindowLayer, FrameTitleAndBorder) {
  WindowLayer w;
  w.open(WindowParams{71, 31, 30, " Choose Option ", 1, 1, 10, 21, true, 255, platform::kDoubleBorder});
  EXPECT_EQ(row(w, 1, 1, 21), "╔══ Choose Option ══╗");
  EXPECT_EQ(row(w, 2, 1, 21), "║                   ║");
  EXPECT_EQ(row(w, 10, 1, 21), "╚═══════════════════╝");
  EXPECT_EQ(w.screen().at(1, 1).attr, 30);
  EXPECT_EQ(w.screen().at(2, 2).attr, 31);
  w.reframe(10, "Hi", 0, platform::kSingleBorder);
  EXPECT_EQ(row(w, 1, 1, 21), "┌Hi─────────────────┐");
  w.reframe(10, "A title much too long to fit", 255, platform::kSingleBorder);
  EXPECT_EQ(row(w, 1, 1, 21), "┌A title much too lo┐") << "a long title is cut at the corner";
}

TEST(WindowLayer, WriteTabsWrapAndScroll) {
  WindowLayer w;
  w.open(9, 7, 0, "", 0, 0, 3, 20);
  w.write("C\tE\tG\t");
  EXPECT_EQ(row(w, 0, 0, 20), "C       E       G   ");
  EXPECT_EQ(w.cursor(), (platform::Position{0, 20})) << "the third tab ends the line; the next char wraps";
  w.clear();
  w.write("0123456789012345678");
  w.write("9");
  EXPECT_EQ(w.cursor(), (platform::Position{0, 20})) << "the cursor waits past the last column";
  w.write("x");
  EXPECT_EQ(row(w, 1, 0, 1), "x") << "wrap happens before a character past the last column";
  w.write("\nline3\nline4");
  EXPECT_EQ(row(w, 0, 0, 5), "x    ") << "the bottom line scrolled everything up";
  EXPECT_EQ(row(w, 1, 0, 5), "line3");
  EXPECT_EQ(row(w, 2, 0, 5), "line4");
}

TEST(WindowLayer, FillingTheInteriorExactlyDoesNotScroll) {
  WindowLayer w;
  w.open(1, 19, 31, "", 0, 0, 24, 80);
  w.write(std::string(22 * 78, '\xB0'));
  EXPECT_EQ(w.screen().at(1, 1).ch, 0xB0);
  EXPECT_EQ(w.screen().at(22, 78).ch, 0xB0);
  EXPECT_EQ(w.screen().at(0, 1).ch, 0xC4) << "the frame is untouched";
  EXPECT_EQ(w.cursor(), (platform::Position{21, 78}));
}

TEST(WindowLayer, TheInteriorIsInsideTheFrameOrTheWholeBox) {
  WindowLayer w;
  EXPECT_EQ(w.interior(), (platform::Rectangle{{0, 0}, {25, 80}})) << "the plain screen";
  w.open(1, 7, 30, "", 2, 3, 5, 10);
  EXPECT_EQ(w.interior(), (platform::Rectangle{{3, 4}, {3, 8}}));
  w.open(2, 7, 0, "", 2, 3, 5, 10);
  EXPECT_EQ(w.interior(), (platform::Rectangle{{2, 3}, {5, 10}}));
}

TEST(WindowLayer, FieldsTruncateAndPadAndAttributesKeepCharacters) {
  WindowLayer w;
  w.open(83, 48, 0, "", 24, 0, 1, 80);
  w.field(0, 0, 5, "abcdefgh");
  w.field(0, 5, 4, "xy");
  EXPECT_EQ(row(w, 24, 0, 10), "abcdexy   ");
  w.field_attr(0, 1, 2, 121);
  EXPECT_EQ(w.screen().at(24, 1), (Cell{'b', 121}));
  EXPECT_EQ(w.screen().at(24, 3), (Cell{'d', 48}));
}

TEST(WindowLayer, ScrollUpDownSidewaysAndBeyond) {
  WindowLayer w;
  w.open(9, 7, 0, "", 0, 0, 3, 4);
  w.write("abcdefghijkl");
  w.scroll(-1, 0);
  EXPECT_EQ(row(w, 0, 0, 4) + row(w, 1, 0, 4), "    abcd");
  w.scroll(0, 1);
  EXPECT_EQ(row(w, 1, 0, 4), "bcd ");
  w.scroll(5, 0);
  EXPECT_EQ(row(w, 2, 0, 4), "    ");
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
  w.go_to(71);
  w.write("new");
  EXPECT_EQ(row(w, 1, 0, 3), "new");
  w.remove(71);
  EXPECT_EQ(row(w, 1, 0, 3), "   ");
  EXPECT_EQ(w.active(), 71) << "removing the active window hands over to the one beneath it";
  w.write("!");
  EXPECT_EQ(row(w, 0, 0, 4), "old!");
}

// The program's own sequence: backdrop 1, results 8, formula line 20 and status line 83 on
// the bottom row, then the menus 71.
class ProgramWindows : public testing::Test {
 protected:
  void SetUp() override {
    w.open(platform::WindowParams{1, 19, 31, " Modara ", 0, 0, 24, 80, true, 255, platform::kDoubleBorder});
    w.open(8, 10, 14, " Results", 16, 1, 7, 78);
    w.open(20, 48, 0, "", 24, 0, 1, 80);
    w.write("Usr cursor keys to scroll, Press Esc to exit");
    status_line("Use cursor keys to scroll, Press Esc to exit");
  }

  // What the status line operation does: open 83 over the bottom row and shift back.
  void status_line(const std::string& text) {
    std::optional<int> caller = w.active();
    w.open(83, 48, 0, "", 24, 0, 1, 80);
    w.field(0, 0, 80, text);
    w.shift(*caller);
  }
  void status_refresh() {
    std::optional<int> caller = w.active();
    w.shift(83);
    w.shift(*caller);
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
  w.write("!");
  EXPECT_EQ(w.screen().at(2, 33).ch, '!') << "writes go to the key menu";
}

TEST_F(ProgramWindows, ShiftToTheActiveWindowChangesNothing) {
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
    EXPECT_EQ(error_of([&] { w.open(83, 48, 0, "", size.rows, 0, 1, size.cols); }), platform::error::kBoxOffScreen);
  }
}

}  // namespace
