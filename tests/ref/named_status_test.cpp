/*
 * Checks the labels of quick keys and the named status lines that show them. status_make finds a
 * status_def by name, writes its text across the bottom row and puts the result of quick_key_label
 * for the same name in the last ten columns. A named line is window 53; making a second one stacks
 * it on the first, while status_change replaces the newest. After each call the caller's window,
 * or the plain screen, is active again.
 */
#include <gtest/gtest.h>

#include "framework_screen.h"
#include "ref/window.h"

namespace {

using ref::Key;
using ref::KeyTag;
using testing_support::FrameworkScreen;

// The label functions work in raw code page bytes, while the row text read back from the screen is
// UTF-8, where this same cell appears as "▌".
constexpr std::string_view kSeparator = "\xDD";

TEST(KeyLabel, NamesFunctionKeysByTheirBlockAndAltCtrlByTheirLetter) {
  struct Case {
    Key key;
    std::optional<std::string> label;
  };
  // Function keys are numbered in blocks of ten: plain, Shift, Ctrl, Alt. Numbers past 40 stay in
  // the Alt block, so 45 is 45 - 30 = 15, "Alt-F15", and 0 has no label.
  for (const Case& c : {Case{Key::fkey(1), "F1"}, Case{Key::fkey(10), "F10"}, Case{Key::fkey(11), "Shift-F1"},
                        Case{Key::fkey(20), "Shift-F10"}, Case{Key::fkey(21), "Ctrl-F1"}, Case{Key::fkey(30), "Ctrl-F10"},
                        Case{Key::fkey(31), "Alt-F1"}, Case{Key::fkey(40), "Alt-F10"}, Case{Key::fkey(45), "Alt-F15"},
                        Case{Key::fkey(0), std::nullopt}, Case{Key::alt('Q'), "Alt-Q"}, Case{Key::ctrl('X'), "Ctrl-X"},
                        Case{Key::character('a'), std::nullopt}, Case{Key{KeyTag::cr}, std::nullopt}}) {
    EXPECT_EQ(ref::key_label(c.key), c.label) << c.key;
  }
}

TEST(QuickKeyLabel, TakesTheFirstKeyOfTheNameThatHasALabel) {
  FrameworkScreen s;
  s.add_quick_key(Key::fkey(3), "other");
  // The order of adding matters. The character 'a' comes first for "edit" but has no label and is
  // passed over; key 12 gives "Shift-F2", and Alt-E, though it has a label, comes too late.
  s.add_quick_key(Key::character('a'), "edit");
  s.add_quick_key(Key::fkey(12), "edit");
  s.add_quick_key(Key::alt('E'), "edit");
  s.add_quick_key(Key::character('b'), "plain");
  EXPECT_EQ(ref::quick_key_label(s.databases, "edit"), std::string(kSeparator) + "Shift-F2");
  EXPECT_EQ(ref::quick_key_label(s.databases, "plain"), kSeparator) << "plain characters have no label";
  EXPECT_EQ(ref::quick_key_label(s.databases, "none"), kSeparator);
  EXPECT_EQ(ref::quick_key_label(s.databases, "Edit"), kSeparator) << "names compare case-sensitively";
}

class StatusMake : public testing::TestWithParam<platform::ScreenSize> {};

TEST(StatusMakeCaller, OnThePlainScreenGetsThePlainScreenBack) {
  FrameworkScreen s;
  ref::status_make(s.platform, s.databases, "help");
  EXPECT_FALSE(s.platform.windows().active());
  s.platform.write("plain");
  EXPECT_EQ(s.text_at(0, 0, 5), "plain");
}

TEST_P(StatusMake, WritesTheTextAcrossTheRowAndTheLabelInTheLastTenColumns) {
  const platform::ScreenSize size = GetParam();
  FrameworkScreen s(size);
  // The text of 200 characters is longer than either screen is wide, and "long" gets no quick key,
  // so its label field holds the separator and nine blanks.
  s.define("status_def(\"help\",112,\"F1 shows help, Esc leaves\")\n"
           "status_def(\"long\",31," + std::string("\"") + std::string(200, 'x') + "\")\n");
  s.add_quick_key(Key::fkey(1), "help");
  s.platform.windows().open(8, 10, 14, " Results", 1, 1, 7, 40);

  ref::status_make(s.platform, s.databases, "help");
  const std::string text = "F1 shows help, Esc leaves";
  // On 80 columns the label field starts at column 70, on 132 at column 122. The separator, "F1"
  // and seven blanks make up its ten columns.
  EXPECT_EQ(s.bottom_row(), text + std::string(static_cast<std::size_t>(size.cols - 10) - text.size(), ' ') +
                                "▌F1" + std::string(7, ' '));
  const int row = size.rows - 1;
  for (int c = 0; c < size.cols; ++c) EXPECT_EQ(s.platform.screen().at(row, c).attr, 112) << "column " << c;
  EXPECT_EQ(s.platform.windows().active(), 8) << "the caller's window is active again";

  // The label field covers the end of a long text.
  ref::status_change(s.platform, s.databases, "long");
  EXPECT_EQ(s.bottom_row(), std::string(static_cast<std::size_t>(size.cols - 10), 'x') + "▌" + std::string(9, ' '));
  // parameters() describes the active window, so the status line has to be made active first.
  s.platform.windows().go_to(53);
  EXPECT_EQ(s.platform.windows().parameters(),
            (platform::WindowParams{53, 31, 0, "", row, 0, 1, size.cols, true, 255, platform::kSingleBorder}));
  EXPECT_EQ(s.platform.windows().open_count(), 2u) << "status_change replaced the first named status line";
}

INSTANTIATE_TEST_SUITE_P(Screens, StatusMake,
                         testing::Values(platform::ScreenSize{25, 80}, platform::ScreenSize{50, 132}));

TEST(StatusMake, AnUndefinedNameShowsThatItIsMissingWithoutLoadingTheFile) {
  FrameworkScreen s;
  // If the name were looked up by loading this file, the load would fail and the test with it.
  s.add_file_def(MODARA_DATA_DIR "/scales.dat");  // would not load as window definitions
  ref::status_make(s.platform, s.databases, "x");
  // The message is 21 characters long, so 80 - 21 - 10 = 49 blanks come before the label field.
  EXPECT_EQ(s.bottom_row(), "Status 'x' is missing" + std::string(80 - 21 - 10, ' ') + "▌" + std::string(9, ' '));
  EXPECT_EQ(s.platform.screen().at(24, 0).attr, 48);
  EXPECT_EQ(s.databases.window_definitions.size(), 0u);
}

TEST(StatusChangeAndRemove, WorkWhetherOrNotALineIsOpen) {
  FrameworkScreen s;
  s.define("status_def(\"a\",48,\"first\")\nstatus_def(\"b\",48,\"second\")\n");
  platform::WindowLayer& w = s.platform.windows();
  w.open(8, 10, 14, " Results", 1, 1, 7, 40);
  const platform::ScreenBuffer before = s.platform.screen();

  // With no named line open, removing does nothing and the next status_change simply opens one.
  // Window 8 is thus the sole window until then.
  ref::status_remove(s.platform);
  EXPECT_EQ(w.open_count(), 1u);
  ref::status_change(s.platform, s.databases, "a");
  EXPECT_EQ(s.bottom_row().substr(0, 6), "first ");
  ref::status_make(s.platform, s.databases, "b");
  ref::status_remove(s.platform);
  EXPECT_EQ(s.bottom_row().substr(0, 6), "first ") << "the newer line went, the older shows again";
  ref::status_remove(s.platform);
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(w.active(), 8);
}

}  // namespace
