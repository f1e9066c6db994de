/*
 * Draws the product box on headless devices and reads the screen back, checking its texts, its
 * place and the cursor it leaves. The box takes four rows and starts on the row below the cursor,
 * at column 0. expect_box_at holds the expected picture, so the cleared and the scrolled case
 * differ only in the top row they pass.
 */
#include "ref/copyrite.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "platform/platform.h"

namespace {

constexpr ref::ProductIdentity kModaraLike{"Modara", "A music-theory reference for scales, chords and songs", "1.0",
                                           "27-Apr-1992", "", ""};


// Appends a string because the line character takes several bytes in UTF-8 and does not fit the
// char fill of std::string.
std::string rule(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "─";
  return s;
}

void expect_box_at(const platform::ScreenBuffer& screen, int top) {
  // 1 + 30 + 8 + 30 + 1 = 70 columns, with the spaced title taking 8.
  EXPECT_EQ(screen.text(top, 0, 70), "┌" + rule(30) + " Modara " + rule(30) + "┐");
  EXPECT_EQ(screen.text(top + 1, 0, 57),
            "│A music-theory reference for scales, chords and songs   ");
  // Columns 56 to 69: 13 blanks, then the right border in the last column.
  EXPECT_EQ(screen.text(top + 1, 56, 14), "             │");
  EXPECT_EQ(screen.text(top + 2, 0, 40), "│Version info: 1.0 (27-Apr-1992)        ");
  EXPECT_EQ(screen.text(top + 3, 0, 70), "└" + rule(68) + "┘");
}

TEST(ProductBox, OnAClearedScreen) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  p.windows().write("row zero");
  p.windows().set_cursor(0, 0);
  ref::product_box(p, kModaraLike);
  EXPECT_EQ(p.screen().text(0, 0, 8), "row zero") << "row 0 is left as it was";
  expect_box_at(p.screen(), 1);
  // The box fills rows 1 to 4, and the cursor ends at the start of the row after it.
  EXPECT_EQ(p.windows().cursor(), (platform::Position{5, 0}));
  EXPECT_EQ(p.screen().text(1, 70, 10), "          ") << "the box is 70 columns wide";
  EXPECT_EQ(p.screen().at(1, 31).ch, ' ');
  EXPECT_EQ(p.screen().at(1, 32).ch, 'M');
}

TEST(ProductBox, FromTheBottomRowTheScreenScrolls) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  p.windows().set_cursor(24, 0);
  p.windows().write("last");
  ref::product_box(p, kModaraLike);
  // One new line, four box rows and the cursor's row run 5 past the bottom, so row 24 moves up to
  // 19.
  EXPECT_EQ(p.screen().text(19, 0, 4), "last");
  expect_box_at(p.screen(), 20);
  EXPECT_EQ(p.windows().cursor(), (platform::Position{24, 0}));
}

TEST(ProductBox, VersionLine) { EXPECT_EQ(ref::version_line(kModaraLike), "Version info: 1.0 (27-Apr-1992)"); }

// Another program on the framework shows its own name, notice and version.
TEST(ProductBox, ShowsTheProgramsOwnTexts) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  ref::product_box(p, ref::ProductIdentity{"Testbed", "A program to try the framework on", "2.5", "01-Jan-2000", "", ""});
  EXPECT_NE(p.screen().text(1, 0, 70).find(" Testbed "), std::string::npos) << p.screen().text(1, 0, 70);
  EXPECT_EQ(p.screen().text(2, 0, 35), "│A program to try the framework on ");
  EXPECT_EQ(p.screen().text(3, 0, 33), "│Version info: 2.5 (01-Jan-2000) ");
}

}  // namespace
