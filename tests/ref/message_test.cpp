/*
 * Shows the framework's message boxes against a scripted keyboard and compares screen, windows and
 * cursor before, during and after. A check queued with push_check runs while a box waits for its
 * key, so the expectations inside a lambda see the box on screen; the key queued behind it then
 * closes the box. The queue therefore has to be filled before the call that shows the box, in the
 * order the box is to meet the entries. The last test reads the built-in message table directly,
 * without a screen.
 */
#include "ref/message.h"

#include <gtest/gtest.h>

#include "framework_screen.h"

namespace {

using testing_support::FrameworkScreen;
using testing_support::kMessageStatusDef;

// The box's interior starts at screen row 5, column 5, and is 70 columns wide.
constexpr int kTop = 5, kLeft = 5, kWidth = 70;

// A string of blanks gives npos, and npos + 1 wraps to 0, so the whole string is erased and an
// empty row compares equal to "".
std::string trimmed(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

struct Box {
  std::string top;    // the frame's top line
  std::string first;  // the first two interior rows, trailing blanks removed
  std::string second;
};

Box box_on(const FrameworkScreen& s) {
  // The frame lies one cell outside the interior, so its top line starts at row 4, column 4 and
  // takes 72 columns: 70 for the interior and two corners.
  return Box{s.text_at(4, 4, 72), trimmed(s.text_at(kTop, kLeft, kWidth)), trimmed(s.text_at(kTop + 1, kLeft, kWidth))};
}

// Builds the expected frame line with the title centred over 70 columns. An odd blank goes to the
// right: " Message " has 9 characters, which leaves 30 bars before it and 31 after. Columns are
// counted with size(), so a title has to be plain ASCII.
std::string top_line(const std::string& title) {
  const std::size_t left = (70 - title.size()) / 2;
  std::string line = "╔";
  for (std::size_t i = 0; i < left; ++i) line += "═";
  line += title;
  for (std::size_t i = left + title.size(); i < 70; ++i) line += "═";
  return line + "╗";
}

struct ShowCase {
  std::string id;
  std::string title;
  std::string text;
};

class MessageShow : public testing::TestWithParam<ShowCase> {};

TEST_P(MessageShow, ShowsTheTableEntryUntilAKeyAndPutsEverythingBack) {
  const ShowCase c = GetParam();
  FrameworkScreen s;
  s.define(kMessageStatusDef);
  platform::WindowLayer& w = s.platform.windows();
  w.open(8, 10, 14, " Results", 1, 1, 20, 78);
  w.open(9, 31, 30, " Other", 2, 50, 4, 20);
  // Going back to the older window makes the active window differ from the newest one, so a box
  // that merely reactivated the top window on closing would fail the check on window 8.
  w.go_to(8);
  // Any shape other than the 8, 8 that the box sets will do; otherwise the restored cursor could
  // not be told from one left alone.
  s.platform.set_cursor_shape({3, 5});
  const platform::ScreenBuffer before = s.platform.screen();

  s.keys().push_check([&] {
    const Box box = box_on(s);
    EXPECT_EQ(box.top, top_line(c.title));
    EXPECT_EQ(box.first, c.text);
    EXPECT_EQ(s.platform.screen().at(kTop, kLeft).attr, 79);
    EXPECT_EQ(s.bottom_row().substr(0, 14), "Press any key ");
    EXPECT_EQ(s.platform.screen().at(24, 0).attr, 112);
    EXPECT_EQ(s.devices.display.last_cursor_shape().start_line, 8);
    EXPECT_EQ(s.devices.display.last_cursor_shape().end_line, 8);
    EXPECT_EQ(w.active(), 50);
  });
  s.type("q");
  EXPECT_TRUE(ref::message_show(s.platform, s.databases, c.id));
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.cursor_shape(), (platform::CursorShape{3, 5}));
  EXPECT_EQ(w.active(), 8) << "the caller's window, though it is not the newest";
  EXPECT_EQ(w.open_count(), 2u);
}

// An identifier that is not in the table still shows a box and returns true; the box then names
// the identifier. An empty one leaves two blanks side by side in "Message Id:  not found".
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageShow,
    testing::Values(ShowCase{"sample", " Sample ", "Sample message"},
                    ShowCase{"test", " Message ", "This is a message for test"},
                    // Identifiers are case-sensitive.
                    ShowCase{"Test", " Program Error ", "Message Id: Test not found"},
                    ShowCase{"", " Program Error ", "Message Id:  not found"}));

TEST(ProgramError, ATextStartingWithALineBreakLeavesTheFirstRowEmpty) {
  FrameworkScreen s;
  s.keys().push_check([&] {
    const Box box = box_on(s);
    EXPECT_EQ(box.first, "");
    EXPECT_EQ(box.second, " second");
    EXPECT_EQ(box.top, top_line(" Oops ")) << "the title replaces the first frame text";
    EXPECT_EQ(s.bottom_row().substr(0, 27), "Status 'message' is missing") << "no definitions loaded";
  });
  // A function key closes the box just as a character does.
  s.press(testing_support::scan::kF1);
  EXPECT_TRUE(ref::program_error(s.platform, s.databases, " Oops ", "\n second"));
  EXPECT_EQ(s.platform.windows().open_count(), 0u);
}

TEST(MessageBox, ASecondBoxCoversTheFirstAndClosesAlone) {
  FrameworkScreen s;
  s.define(kMessageStatusDef);
  // Covers rows 0 to 23 and leaves the bottom row free for the status lines.
  s.platform.windows().open(1, 19, 31, "", 0, 0, 24, 80);
  const platform::ScreenBuffer before = s.platform.screen();

  // The keys, in order: a check that opens the second box while the first waits, a check
  // while the second waits, the key that closes the second and the one that closes the first.
  s.keys().push_check([&] {
    const platform::ScreenBuffer first_box = s.platform.screen();
    // The nested call reads on from the same queue: it meets the second check, then "x", which
    // closes box " Two ". The "y" is left for box " One ", whose wait goes on when this lambda
    // returns.
    EXPECT_TRUE(ref::message_box(s.platform, s.databases, {" Two ", "second"}));
    EXPECT_EQ(s.platform.screen(), first_box) << "only the newer box and its status line went";
    EXPECT_EQ(s.platform.windows().active(), 50);
  });
  s.keys().push_check([&] {
    EXPECT_EQ(box_on(s).first, "second");
    // The fifth window is window 1, opened at the start of the test.
    EXPECT_EQ(s.platform.windows().open_count(), 5u) << "two boxes and two status lines";
  });
  s.type("xy");
  EXPECT_TRUE(ref::message_box(s.platform, s.databases, {" One ", "first"}));
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.windows().active(), 1);
}

TEST(MessageBox, AFailedKeyReadLeavesTheBoxOpen) {
  FrameworkScreen s;
  s.platform.set_cursor_shape({6, 7});
  s.keys().push_char(testing_support::kCtrlZ);
  // When the key read fails, the call returns false without undoing anything: the box (50), its
  // status line (53) and the cursor shape 8, 8 all stay. The status line is open even though no
  // definition was loaded for it.
  EXPECT_FALSE(ref::message_show(s.platform, s.databases, "sample"));
  EXPECT_EQ(s.platform.windows().active(), 50);
  EXPECT_TRUE(s.platform.windows().exists(53));
  EXPECT_EQ(s.platform.cursor_shape(), (platform::CursorShape{8, 8}));
}

TEST(MessageLookup, HoldsTheFourBuiltInMessages) {
  const ref::ProductIdentity& testbed = testing_support::kTestbedIdentity;
  EXPECT_EQ(ref::message_lookup("sample", testbed), (ref::Message{" Sample ", "Sample message"}));
  // The start and end messages show the program's own notice.
  EXPECT_EQ(ref::message_lookup("start", testbed), (ref::Message{" Start of program ", "Testbed makers, 2000"}));
  EXPECT_EQ(ref::message_lookup("end", testbed), (ref::Message{" End of program ", "Testbed makers, 2000"}));
  // The lookup is case-sensitive and gives an empty result for an unknown identifier; the "not
  // found" text seen in the box tests is made by message_show, not here.
  EXPECT_FALSE(ref::message_lookup("SAMPLE", testbed));
}

}  // namespace
