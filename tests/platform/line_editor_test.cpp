/*
 * Runs the line editor through Platform::read_line with a scripted keyboard and a headless
 * display. The keys must be queued before the call, which returns only when the line is ended or
 * the input fails; a check queued with push_check runs once the editor has taken the keys before
 * it, and so sees the screen in the middle of editing. The field runs from the cursor to the right
 * edge of the window, so each test opens a window and may write a prompt first.
 */
#include "platform/line_editor.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "platform/platform.h"

namespace {

// PC scan codes of the editing keys.
constexpr std::uint8_t kHome = 71, kLeft = 75, kRight = 77, kEnd = 79, kDelete = 83;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr std::uint8_t kCtrlZ = 26;

struct Editing : testing::Test {
  // Declared before p, which is built on these devices, so that they also outlive it.
  platform::HeadlessDevices dev;
  platform::Platform p{dev.devices()};

  // A framed window with an interior of 3 rows by `width` columns at screen row 1, column 1.
  void open_window(int width) { p.windows().open(9, 7, 7, "", 0, 0, 5, width + 2); }
  // The frame takes screen row 0 and column 0, hence the 1 added to reach the interior.
  std::string field_row(int row) { return p.screen().text(1 + row, 1, p.windows().interior().size.cols); }
};

// A step of a script: a character code, or (with `extended`) a scan code after a 0.
struct Step {
  std::uint8_t code;
  bool extended = false;
};
Step key(std::uint8_t scan) { return {scan, true}; }

struct EditCase {
  std::vector<Step> steps;
  std::string line;
};

class LineEdits : public Editing, public testing::WithParamInterface<EditCase> {};

TEST_P(LineEdits, GiveTheEditedLine) {
  open_window(20);
  for (const Step& step : GetParam().steps) {
    if (step.extended) {
      dev.keyboard.push_extended(step.code);
    } else {
      dev.keyboard.push_code(step.code);
    }
  }
  // The cases leave Enter out of their steps; without it the input would end and the read would
  // fail.
  dev.keyboard.push_char(kEnter);
  EXPECT_EQ(p.read_line(), GetParam().line);
  EXPECT_EQ(p.windows().cursor(), (platform::Position{1, 0})) << "Enter goes to the next line";
}

std::vector<Step> typed(std::string_view text) {
  std::vector<Step> steps;
  // The cast keeps bytes such as \xB0 at 176 where char is signed.
  for (char c : text) steps.push_back({static_cast<std::uint8_t>(c)});
  return steps;
}

// Takes a by value so that it can be extended and returned, which lets a case chain typed text and
// keys with +.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Typing inserts at the cursor: after abc, two Lefts move it from 3 to 1, and X gives aXbc. Delete
// and Right at the end, and Left at the start, do nothing. Esc counts among the ignored characters
// here because these reads give no text to keep.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEdits,
    testing::Values(EditCase{typed("abc"), "abc"}, EditCase{{}, ""},
                    // Backspace at the start of the line deletes nothing.
                    EditCase{typed("ab") + std::vector{key(kHome)} + typed("\b\bx"), "xab"},
                    EditCase{typed("\b"), ""},
                    EditCase{typed("abc\b\bd"), "ad"},
                    EditCase{typed("abc") + std::vector{key(kLeft), key(kLeft)} + typed("X"), "aXbc"},
                    EditCase{typed("abc") + std::vector{key(kHome), key(kDelete), key(kEnd)} + typed("d"), "bcd"},
                    EditCase{typed("ab") + std::vector{key(kDelete), key(kRight), key(kRight)} + typed("c"), "abc"},
                    EditCase{std::vector{key(kLeft)} + typed("a"), "a"},
                    // Control characters, Ctrl-Backspace and other extended keys are ignored.
                    EditCase{typed("a\x01\x7F\x1B") + std::vector{key(72), key(59)} + typed("b"), "ab"},
                    EditCase{typed("\xB0\xFF"), "\xB0\xFF"}));

TEST_F(Editing, EchoesAtTheCursorAndLeavesTheTextShownAfterEnter) {
  open_window(20);
  p.write("Name: ");
  dev.keyboard.push_text("Bob");
  dev.keyboard.push_check([&] {
    EXPECT_EQ(field_row(0), "Name: Bob           ");
    // The prompt takes 6 cells and Bob 3, so the cursor is at interior column 9.
    EXPECT_EQ(dev.display.last_cursor().col, 1 + 9);
  });
  dev.keyboard.push_char(kEnter);
  EXPECT_EQ(p.read_line(), "Bob");
  EXPECT_EQ(field_row(0), "Name: Bob           ");
}

TEST_F(Editing, ALongerTextScrollsWithinTheLine) {
  open_window(10);
  p.write("> ");  // a field of 8 cells
  dev.keyboard.push_text("abcdefghijk");
  dev.keyboard.push_check([&] {
    // Of 11 characters only the last 7, e to k, fit in the 8 cells, because the cursor needs one.
    EXPECT_EQ(field_row(0), "> efghijk ") << "the cursor keeps a cell after the last character";
    EXPECT_EQ(dev.display.last_cursor().col, 1 + 9);
  });
  dev.keyboard.push_extended(kHome);
  dev.keyboard.push_check([&] {
    EXPECT_EQ(field_row(0), "> abcdefgh");
    EXPECT_EQ(dev.display.last_cursor().col, 1 + 2);
  });
  dev.keyboard.push_extended(kEnd);
  dev.keyboard.push_char(kBackspace);
  // End brought the view back to start at e; deleting k leaves the cursor inside it, so nothing
  // scrolls and two cells are blank.
  dev.keyboard.push_check([&] { EXPECT_EQ(field_row(0), "> efghij  ") << "the view stays while the cursor is in it"; });
  dev.keyboard.push_char(kEnter);
  EXPECT_EQ(p.read_line(), "abcdefghij");
  EXPECT_EQ(field_row(0), "> abcdefgh") << "the line shows from its start after Enter";
  EXPECT_EQ(field_row(1), "          ");
}

TEST_F(Editing, ACursorPastTheLastColumnStartsOnTheNextLine) {
  open_window(4);
  // Four characters fill the four columns, so no cell is left on this row for a field.
  p.write("full");
  dev.keyboard.push_text("ab\r");
  EXPECT_EQ(p.read_line(), "ab");
  EXPECT_EQ(field_row(0), "full");
  EXPECT_EQ(field_row(1), "ab  ");
}

TEST_F(Editing, ALimitedLineRefusesWhatWouldMakeItLonger) {
  open_window(20);
  dev.keyboard.push_text("abcdef");
  dev.keyboard.push_extended(kHome);
  dev.keyboard.push_text("X\r");
  // With a limit of 4, e and f are refused at the end, and X is refused at the start too: nothing
  // is pushed out to make room.
  EXPECT_EQ(p.read_line({4, std::nullopt}), "abcd");
}

TEST_F(Editing, EscEndsTheLineWithTheTextToKeepWhenOneIsGiven) {
  open_window(20);
  dev.keyboard.push_text("new\x1B");
  // The typed text is dropped from the result and from the screen, where "old" and 17 blanks fill
  // the 20 columns.
  EXPECT_EQ(p.read_line({platform::text::kMaxLength, "old"}), "old");
  EXPECT_EQ(field_row(0), "old" + std::string(17, ' '));
  EXPECT_EQ(p.windows().cursor(), (platform::Position{1, 0}));
}

TEST_F(Editing, CtrlZAndEndedInputFailTheRead) {
  open_window(20);
  dev.keyboard.push_text("ab");
  dev.keyboard.push_code(kCtrlZ);
  EXPECT_EQ(p.read_line(), std::nullopt);
  EXPECT_EQ(field_row(0).substr(0, 3), "ab ") << "what was typed stays shown";

  // No Enter follows, so the script runs out in the middle of the line; that fails the read and
  // does not return "cd".
  dev.keyboard.push_text("cd");
  EXPECT_EQ(p.read_line(), std::nullopt);
  dev.keyboard.push_code(0);
  EXPECT_EQ(p.read_line(), std::nullopt) << "input ends between the two codes of an extended key";
}

}  // namespace
