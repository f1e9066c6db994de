/*
 * Checks windows opened by name from window_def facts. window_make, window_use and window_remove
 * look the name up in the databases; if no definitions have been loaded, the first existing file
 * among the file definitions is read, and a flag fact in the general database records that. The
 * size is then stretched to the screen. A missing file or unknown name is reported in a box and
 * ends the program with exit code 1, while a malformed definition raises a numbered platform
 * error.
 */
#include <gtest/gtest.h>

#include "framework_screen.h"
#include "platform/caught_error.h"
#include "platform/error_numbers.h"
#include "platform/platform.h"
#include "ref/window.h"
#include "temp_folder.h"

namespace {

using testing_support::FrameworkScreen;
using testing_support::TempFolder;

// Size 10 by 40 is meant for a screen of 25 by 80 and comes out unchanged there. The fields have
// to agree with demo_params, including the border bytes with platform::kDoubleBorder.
constexpr std::string_view kDemo =
    "window_def(\"demo\",12,31,30,\" Demo \",2,3,10,40,1,255,\"\xC9\xBB\xC8\xBC\xCD\xBA\")\n";

// Height and width are the sole parameters because the position, 2 and 3, stays the same on larger
// screens.
platform::WindowParams demo_params(int height, int width) {
  return {12, 31, 30, " Demo ", 2, 3, height, width, true, 255, platform::kDoubleBorder};
}

// Runs `action`, which should end the program, and gives the exit code it asked for.
std::optional<int> exit_code_of(const std::function<void()>& action) {
  // The request to end arrives as an exception, which lets the test go on. Other exceptions pass
  // through, and an action that returns normally gives nullopt, which does not equal any exit
  // code.
  try {
    action();
  } catch (const platform::ExitRequest& request) {
    return request.code;
  }
  return std::nullopt;
}

// A row of blanks trims to "" because npos + 1 wraps to 0; the blank rows in the missing-file box
// are compared that way.
std::string trimmed(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

// The first `rows` interior rows of the box, trailing blanks removed.
std::vector<std::string> box_rows(const FrameworkScreen& s, int rows) {
  std::vector<std::string> lines;
  for (int r = 0; r < rows; ++r) lines.push_back(trimmed(s.text_at(5 + r, 5, 70)));
  return lines;
}

TEST(WindowMake, LoadsTheFirstExistingFileNamedForWindowOnce) {
  TempFolder dir;
  FrameworkScreen s;
  s.add_file_def(dir.path("missing.def"));
  // Two definitions share the name "demo" but have different window numbers, 12 and 13, so the
  // active parameters tell which one was taken.
  s.add_file_def(dir.write("first.def", std::string(kDemo) +
                                            "window_def(\"demo\",13,7,0,\"\",0,0,1,1,0,0,\"\xDA\xBF\xC0\xD9\xC4\xB3\")\n"));
  s.add_file_def(dir.write("second.def", "window_def(\"other\",14,7,0,\"\",0,0,1,1,0,0,\"123456\")\n"));

  ref::window_make(s.platform, s.databases, "demo");
  EXPECT_EQ(s.platform.windows().parameters(), demo_params(10, 40)) << "the first of two definitions wins";
  // Both facts come from first.def; reading second.def as well would make it three.
  EXPECT_EQ(s.databases.window_definitions.facts("window_def").size(), 2u) << "the later file is not read";
  EXPECT_EQ(s.databases.general.facts("flag").size(), 1u);

  // With the file gone, the second window_make can succeed only from the facts already in the
  // databases.
  std::filesystem::remove(dir.path("first.def"));
  ref::window_make(s.platform, s.databases, "demo");
  EXPECT_EQ(s.platform.windows().open_count(), 2u) << "loaded once: the file is not needed again";
}

TEST(WindowMake, TwiceStacksTwoWindowsAndRemoveTakesTheNewer) {
  FrameworkScreen s;
  s.define(kDemo);
  platform::WindowLayer& w = s.platform.windows();
  const platform::ScreenBuffer empty = s.platform.screen();
  ref::window_make(s.platform, s.databases, "demo");
  // The text marks the older window. If window_remove took that one, the screen would show the
  // empty newer window and differ from the saved copy.
  s.platform.write("first");
  const platform::ScreenBuffer one = s.platform.screen();
  ref::window_make(s.platform, s.databases, "demo");
  EXPECT_EQ(w.open_count(), 2u);

  ref::window_remove(s.platform, s.databases, "demo");
  EXPECT_EQ(w.open_count(), 1u);
  EXPECT_EQ(s.platform.screen(), one);
  ref::window_remove(s.platform, s.databases, "demo");
  ref::window_remove(s.platform, s.databases, "demo");
  EXPECT_EQ(s.platform.screen(), empty) << "removing a window that is not open changes nothing";
}

TEST(WindowUse, BringsAnOpenWindowToTheFrontWholeAndOpensOneThatIsNot) {
  FrameworkScreen s;
  s.define(kDemo);
  platform::WindowLayer& w = s.platform.windows();
  ref::window_use(s.platform, s.databases, "demo");
  EXPECT_EQ(w.active(), 12);
  s.platform.write("demo");
  const platform::ScreenBuffer demo_alone = s.platform.screen();
  // Window 9 covers rows 4 to 6 and columns 10 to 39, wholly inside the demo window's rows 2 to 11
  // and columns 3 to 42. Raising the demo window hides it completely, so the screen can be
  // compared with the one saved earlier.
  w.open(9, 112, 0, "", 4, 10, 3, 30);
  w.write("over it");

  ref::window_use(s.platform, s.databases, "demo");
  EXPECT_EQ(w.active(), 12);
  EXPECT_EQ(w.open_count(), 2u);
  EXPECT_EQ(s.platform.screen(), demo_alone) << "redrawn whole, over the newer window";

  // Taking it away again leaves the newer window as it was.
  FrameworkScreen other;
  other.platform.windows().open(9, 112, 0, "", 4, 10, 3, 30);
  other.platform.write("over it");
  ref::window_remove(s.platform, s.databases, "demo");
  EXPECT_EQ(s.platform.screen(), other.platform.screen());
}

struct AdjustCase {
  platform::ScreenSize screen;
  int height;
  int width;
};

class ScreenAdjust : public testing::TestWithParam<AdjustCase> {};

TEST_P(ScreenAdjust, StretchesADefinitionWithTheScreen) {
  const AdjustCase c = GetParam();
  FrameworkScreen s(c.screen);
  s.define(kDemo);
  ref::window_make(s.platform, s.databases, "demo");
  EXPECT_EQ(s.platform.windows().parameters(), demo_params(c.height, c.width));
}

// Height grows by the rows beyond 25 and width by the columns beyond 80: on 43 by 132, 10 + 18 =
// 28 and 40 + 52 = 92.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdjust,
                         testing::Values(AdjustCase{{25, 80}, 10, 40}, AdjustCase{{50, 80}, 35, 40},
                                         AdjustCase{{43, 132}, 28, 92}));

TEST(ScreenAdjust, StaysWithinSixteenBits) {
  FrameworkScreen s({50, 80});
  // With 50 rows the height gains 25, and 32742 + 25 = 32767 is the largest 16-bit value. One more
  // overflows and is an error rather than a wrapped, negative height.
  EXPECT_EQ(ref::screen_adjust(s.platform, 32742, 0), (platform::ScreenSize{32767, 0}));
  EXPECT_EQ(error_number_of([&] { ref::screen_adjust(s.platform, 32743, 0); }), platform::error::kOverflow);
}

TEST(WindowMake, AMissingFileThenAnUndefinedNameShowTwoBoxesAndEndWithExitCodeOne) {
  TempFolder dir;
  FrameworkScreen s;
  s.define(testing_support::kMessageStatusDef);
  // The flag that marks definitions as loaded is in the general database. Clearing it makes
  // window_make look for a file again, while the status_def stays in the window definitions for
  // the bottom row.
  s.databases.general.clear();  // the status line is defined, the file is not loaded
  s.add_file_def(dir.path("nowhere.def"));

  s.keys().push_check([&] {
    EXPECT_NE(s.text_at(4, 4, 72).find(" Program Error "), std::string::npos);
    EXPECT_EQ(box_rows(s, 4),
              (std::vector<std::string>{"", " Window definition file", "", " does not exist or cannot be found"}));
    EXPECT_EQ(s.bottom_row().substr(0, 13), "Press any key");
  });
  // Each box takes one key, so the queue alternates check and key: the first pair serves the
  // missing file, the second the unknown name. That window_make goes on to the second box shows
  // that the first does not end the program.
  s.type(" ");
  s.keys().push_check([&] {
    EXPECT_NE(s.text_at(4, 4, 72).find(" Program error "), std::string::npos);
    EXPECT_EQ(box_rows(s, 1), std::vector<std::string>{" Window Named 'demo' was not found"});
  });
  s.type(" ");
  EXPECT_EQ(exit_code_of([&] { ref::window_make(s.platform, s.databases, "demo"); }), 1);
  // An empty queue proves that both checks ran; expectations in a check that was not reached would
  // go unnoticed.
  EXPECT_TRUE(s.keys().exhausted());
  EXPECT_TRUE(s.databases.general.facts("flag").empty()) << "nothing was loaded";
}

TEST(WindowRemove, AnUndefinedNameEndsTheProgramAlsoWhenTheBoxCannotReadAKey) {
  FrameworkScreen s;
  // An empty definition text still counts as loaded, so no file is looked for. No key is queued,
  // so the box's read fails, and the exit has to come all the same.
  s.define("");
  EXPECT_EQ(exit_code_of([&] { ref::window_remove(s.platform, s.databases, "gone"); }), 1);
}

TEST(WindowMake, ABadDefinitionIsTheLoadersOrTheWindowLayersError) {
  TempFolder dir;
  FrameworkScreen s;
  s.add_file_def(dir.write("bad.def", "window_def(\"demo\",12)\n"));
  EXPECT_EQ(error_number_of([&] { ref::window_make(s.platform, s.databases, "demo"); }), platform::error::kFactSyntax);

  FrameworkScreen t;
  // "big" would reach from row 20 to row 29 on a screen of 25 rows; "short" gives two border
  // characters where six are needed. Both are well-formed facts, so the error comes on opening the
  // window and not on loading.
  t.define("window_def(\"big\",12,31,30,\"\",20,0,10,40,1,255,\"\xC9\xBB\xC8\xBC\xCD\xBA\")\n"
           "window_def(\"short\",12,31,30,\"\",0,0,10,40,1,255,\"ab\")\n");
  EXPECT_EQ(error_number_of([&] { ref::window_make(t.platform, t.databases, "big"); }), platform::error::kBoxOffScreen);
  EXPECT_EQ(error_number_of([&] { ref::window_make(t.platform, t.databases, "short"); }), platform::error::kBadBorder);
}

}  // namespace
