/*
 * Checks the status line given by attribute and text rather than by name. status_line opens window
 * 83, one row high and without a frame, over the bottom row; status_refresh raises the newest such
 * window after others have covered it. Both leave the caller's window active, even when that
 * window lies on the bottom row itself. Each call of status_line adds a window, and status_refresh
 * needs at least one to be open.
 */
#include "ref/status.h"

#include <gtest/gtest.h>

#include "headless_screen.h"
#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

using testing_support::HeadlessScreen;

constexpr int kStatusAttr = 48;

// The bottom row's text, and whether every cell of it is in `attr`.
std::string bottom_row(const platform::Platform& p) { return p.screen().row_text(p.screen().rows() - 1); }

bool bottom_row_in(const platform::Platform& p, int attr) {
  const int row = p.screen().rows() - 1;
  for (int c = 0; c < p.screen().cols(); ++c) {
    if (p.screen().at(row, c).attr != attr) return false;
  }
  return true;
}

struct StatusCase {
  platform::ScreenSize size;
  std::string text;
  std::string shown;  // the whole bottom row
};

class StatusLine : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, FillsTheBottomRowAndGivesTheCallerItsWindowBack) {
  const StatusCase c = GetParam();
  HeadlessScreen s(c.size);
  s.platform.windows().open(8, 10, 14, " Results", 1, 1, 7, 40);
  ref::status_line(s.platform, kStatusAttr, c.text);

  EXPECT_EQ(bottom_row(s.platform), c.shown);
  EXPECT_TRUE(bottom_row_in(s.platform, kStatusAttr));
  EXPECT_EQ(s.platform.windows().active(), 8);
  ASSERT_TRUE(s.platform.windows().exists(83));
  // Window 83 is made active because parameters() reports on the active window; this has to come
  // after the check that window 8 was given back.
  s.platform.windows().go_to(83);
  EXPECT_EQ(s.platform.windows().parameters(),
            (platform::WindowParams{83, kStatusAttr, 0, "", c.size.rows - 1, 0, 1, c.size.cols, true, 255,
                                    platform::kSingleBorder}));
}

const std::string kHint = "Use cursor keys to scroll, Press Esc to exit";

// Text beyond the width is cut, not wrapped: 79 letters and "bcd" make 82 characters, of which "b"
// takes column 79 and the rest is dropped. Writing into that last column must not scroll the row
// away. Short or empty text is filled up with blanks.
INSTANTIATE_TEST_SUITE_P(
    Screens, StatusLine,
    testing::Values(StatusCase{{25, 80}, kHint, kHint + std::string(80 - kHint.size(), ' ')},
                    StatusCase{{25, 80}, "", std::string(80, ' ')},
                    StatusCase{{25, 80}, std::string(79, 'a') + "bcd", std::string(79, 'a') + "b"},
                    StatusCase{{43, 80}, "x", "x" + std::string(79, ' ')},
                    StatusCase{{50, 80}, "x", "x" + std::string(79, ' ')},
                    StatusCase{{25, 132}, kHint, kHint + std::string(132 - kHint.size(), ' ')}));

TEST(StatusLineStack, TwoCallsLeaveTwoWindowsAndRefreshBringsTheNewerForward) {
  HeadlessScreen s;
  platform::WindowLayer& w = s.platform.windows();
  w.open(20, 48, 0, "", 24, 0, 1, 80);
  ref::status_line(s.platform, kStatusAttr, "first");
  ref::status_line(s.platform, 112, "second");
  EXPECT_EQ(w.open_count(), 3u);
  EXPECT_EQ(w.active(), 20);

  // The formula line comes over the status line, as an option's display makes it do; the
  // caller then works in another window.
  w.open(8, 10, 14, " Results", 16, 1, 7, 78);
  // shift raises window 20 above both status lines, and clear and write then make it visibly
  // different. The assertion below confirms that the line really is covered, since otherwise the
  // refresh would have nothing to prove.
  w.shift(20);
  w.clear();
  w.write("1 3 5");
  w.shift(8);
  ASSERT_EQ(bottom_row(s.platform).substr(0, 5), "1 3 5");

  ref::status_refresh(s.platform);
  // Both lines are window 83; the newer one comes forward, its 6 letters followed by 74 blanks.
  EXPECT_EQ(bottom_row(s.platform), "second" + std::string(74, ' '));
  EXPECT_TRUE(bottom_row_in(s.platform, 112));
  EXPECT_EQ(w.active(), 8);
}

// The formula line lies on the bottom row too, and shifting back to it raises it over the
// status line.
TEST(StatusLineStack, StaysVisibleWhenTheCallerIsOnTheBottomRow) {
  HeadlessScreen s;
  platform::WindowLayer& w = s.platform.windows();
  w.open(20, 48, 0, "", 24, 0, 1, 80);
  w.open(8, 10, 14, " Results", 16, 1, 7, 78);
  w.shift(20);
  // Written over the status line, as a display does, and shifted away from and back to.
  auto bring_the_formula_line_back = [&] {
    w.clear();
    w.write("formula");
    w.shift(8);
    w.shift(20);
    // A failed ASSERT leaves just this lambda, not the test that calls it, and it needs the lambda
    // to return void.
    ASSERT_EQ(bottom_row(s.platform).substr(0, 7), "formula");
  };
  bring_the_formula_line_back();

  ref::status_line(s.platform, kStatusAttr, "hint");
  // Window 20 is active again but lies below the hint. Returning to it with a plain shift would
  // raise it and hide the line just written.
  EXPECT_EQ(bottom_row(s.platform), "hint" + std::string(76, ' '));
  EXPECT_EQ(w.active(), 20);

  bring_the_formula_line_back();
  ref::status_refresh(s.platform);
  EXPECT_EQ(bottom_row(s.platform), "hint" + std::string(76, ' '));
  EXPECT_EQ(w.active(), 20);
}

TEST(StatusLine, CalledFromThePlainScreenGivesThePlainScreenBack) {
  HeadlessScreen s;
  ref::status_line(s.platform, kStatusAttr, "hint");
  // With no window open beforehand, there is none to go back to. The text written next has to land
  // at the top left of the plain screen and not in the status line.
  EXPECT_FALSE(s.platform.windows().active());
  s.platform.write("plain");
  EXPECT_EQ(s.platform.screen().text(0, 0, 5), "plain");
  EXPECT_EQ(bottom_row(s.platform).substr(0, 4), "hint");
}

TEST(StatusRefresh, WhileTheStatusLineIsActiveLeavesTheScreenAsItWas) {
  HeadlessScreen s;
  platform::WindowLayer& w = s.platform.windows();
  w.open(20, 48, 0, "", 24, 0, 1, 80);
  ref::status_line(s.platform, kStatusAttr, "hint");
  w.shift(83);
  const platform::ScreenBuffer before = s.platform.screen();
  ref::status_refresh(s.platform);
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(w.active(), 83);
}

TEST(StatusRefresh, WithoutAStatusLineIsTheWindowLayersError) {
  HeadlessScreen s;
  // Another window is open, so the error comes from the lack of window 83 and not from an empty
  // window layer.
  s.platform.windows().open(8, 10, 14, "", 1, 1, 5, 20);
  EXPECT_EQ(error_number_of([&] { ref::status_refresh(s.platform); }), platform::error::kBadWindowNumber);
}

}  // namespace
