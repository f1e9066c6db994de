#include "ref/novell.h"

#include <gtest/gtest.h>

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
  const platform::ScreenBuffer before = p.screen();
  ref::fill_window(p, '\xB0');
  const int inset = c.frame_attr ? 1 : 0;
  for (int r = 0; r < 25; ++r) {
    for (int col = 0; col < 80; ++col) {
      const bool inside = r >= inset && r < c.height - inset && col >= inset && col < c.width - inset;
      if (inside) {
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

}  // namespace
