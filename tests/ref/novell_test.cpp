/*
 * Checks filling the active window with one character and the title box across the top of the
 * screen. fill_window takes no window number and works inside the frame of whichever window is
 * active. title_box looks up a titlebox_def by name, opens window 2 with a row for each line of
 * text, and first removes a title box that is already there.
 */
#include "ref/novell.h"

#include <gtest/gtest.h>

#include "framework_screen.h"
#include "tests/support/headless.h"
#include "platform/platform.h"

namespace {

struct FillCase {
  int frame_attr;
  int height;
  int width;
};

class FillWindow : public testing::TestWithParam<FillCase> {};

TEST_P(FillWindow, CoversTheInteriorAndOnlyThat) {
  const FillCase c = GetParam();
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  p.windows().open(platform::WindowParams{1, 19, c.frame_attr, " T ", 0, 0, c.height, c.width, true, 255,
                                          platform::kDoubleBorder});
  // The copy holds the frame, the title and the screen around the window, so a fill that strays by
  // one cell shows up as a difference.
  const platform::ScreenBuffer before = p.screen();
  ref::fill_window(p, '\xB0');
  // A frame attribute of 0 means no frame, so the interior is the whole window; otherwise one cell
  // is lost on each side. The 3 by 3 case leaves the single cell at 1, 1.
  const int inset = c.frame_attr ? 1 : 0;
  for (int r = 0; r < 25; ++r) {
    for (int col = 0; col < 80; ++col) {
      const bool inside = r >= inset && r < c.height - inset && col >= inset && col < c.width - inset;
      if (inside) {
        // '\xB0' is negative where char is signed, yet the cell has to hold 0xB0.
        EXPECT_EQ(p.screen().at(r, col), (platform::Cell{0xB0, 19})) << r << "," << col;
      } else {
        EXPECT_EQ(p.screen().at(r, col), before.at(r, col)) << r << "," << col;
      }
    }
  }
  EXPECT_EQ(p.windows().cursor(), (platform::Position{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Windows, FillWindow,
                         testing::Values(FillCase{31, 24, 80}, FillCase{0, 5, 10}, FillCase{31, 3, 3}));

struct TitleCase {
  std::string name;
  int height;
  int attr;
  std::string first_line;
};

class TitleBox : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleBox, SpansTheScreenWithARowPerLineOfText) {
  const TitleCase c = GetParam();
  // A screen wider than 80 columns shows that the box takes its width from the screen.
  testing_support::FrameworkScreen s({25, 132});
  s.define("titlebox_def(\"one\",\"Modara tour\",31,30)\n"
           "titlebox_def(\"three\",\"a\\nb\\nc\",112,112)\n");
  ref::title_box(s.platform, s.databases, c.name);
  const platform::WindowLayer& w = s.platform.windows();
  EXPECT_EQ(w.active(), 2);
  const platform::WindowParams p = w.parameters();
  // The frame attribute is copied from the window itself, which leaves it out of the comparison.
  EXPECT_EQ(p, (platform::WindowParams{2, c.attr, p.frame_attr, "", 0, 0, c.height, 132, true, 255,
                                       platform::kSingleBorder}));
  EXPECT_EQ(s.text_at(0, 0, 3), "┌──");
  EXPECT_EQ(s.text_at(1, 1, static_cast<int>(c.first_line.size())), c.first_line);
  EXPECT_EQ(s.platform.screen().at(1, 1).attr, c.attr);
}

// Height is the number of text lines plus two for the frame, so "a\nb\nc" gives 5. "One" differs
// in case from "one", is not found and gets the program's own title in attribute 48.
INSTANTIATE_TEST_SUITE_P(
    Definitions, TitleBox,
    testing::Values(TitleCase{"one", 3, 31, "Modara tour"}, TitleCase{"three", 5, 112, "a"},
                    TitleCase{"One", 3, 48, " Testbed: the framework on trial"}));

TEST(TitleBox, ASecondBoxReplacesTheFirst) {
  testing_support::FrameworkScreen s;
  s.define("titlebox_def(\"tall\",\"a\\nb\\nc\",112,112)\ntitlebox_def(\"low\",\"x\",31,30)\n");
  const platform::ScreenBuffer empty = s.platform.screen();
  ref::title_box(s.platform, s.databases, "tall");
  ref::title_box(s.platform, s.databases, "low");
  EXPECT_EQ(s.platform.windows().open_count(), 1u);
  // The first box covers rows 0 to 4 and the second rows 0 to 2, so row 3 would still show the
  // first if it had been left open.
  EXPECT_EQ(s.text_at(3, 0, 80), empty.text(3, 0, 80)) << "the taller first box is gone";
  s.platform.windows().remove(2, true);
  EXPECT_EQ(s.platform.screen(), empty);
}

}  // namespace
