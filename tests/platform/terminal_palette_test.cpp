/*
 * Pins how PC text attributes become terminal colours, and what a terminal is credited with from
 * its name. A colour count picks a ColourDepth, the depth decides how an attribute byte is spelled
 * as an SGR sequence, and two index functions turn a PC colour number into a palette or ANSI
 * number. Sequences are compared byte for byte, so a new parameter order fails here even where a
 * terminal would show the same colours.
 */
#include "platform/terminal/terminal_palette.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/terminal/terminal_capabilities.h"

namespace platform {
namespace {

TEST(TerminalPalette, PcColoursGoToTheNearestFixedEntriesOfThe256Palette) {
  // Black, blue, green, cyan, red, magenta, brown, light grey, then the bright forms.
  const std::vector<int> expected = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  // Entry 19 is (0, 0, 175), the nearest to PC blue at (0, 0, 170). No expected entry is below 16,
  // where terminals commonly let users change the colours.
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(xterm256_index(pc), expected[static_cast<std::size_t>(pc)]) << pc;
}

TEST(TerminalPalette, PcOrderBecomesAnsiOrder) {
  // PC colours keep blue in bit 0 and red in bit 2, ANSI the reverse, so 1 becomes 4 and 3 (cyan)
  // becomes 6.
  const std::vector<int> expected = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(ansi_index(pc), expected[static_cast<std::size_t>(pc)]) << pc;
  EXPECT_EQ(ansi_index(9), 4) << "the intensity bit is not part of the ANSI colour";
}

TEST(TerminalPalette, AttributeBecomesOneCompleteColourSequence) {
  struct Case {
    std::uint8_t attr;
    ColourDepth depth;
    const char* sgr;
  };
  // The low four bits are the foreground, bits 4 to 6 the background. Ansi8 has no bright
  // foregrounds, so 15 in 0x1F goes out as bold plus 37. The leading 0 makes a sequence
  // independent of the colours set before it.
  const std::vector<Case> cases = {
      {0x1F, ColourDepth::Indexed256, "\x1b[0;38;5;231;48;5;19m"},  // white on blue
      {0x1F, ColourDepth::Ansi16, "\x1b[0;97;44m"},
      {0x1F, ColourDepth::Ansi8, "\x1b[0;1;37;44m"},
      {0x1F, ColourDepth::Monochrome, "\x1b[0;1;7m"},
      {0x06, ColourDepth::Indexed256, "\x1b[0;38;5;130;48;5;16m"},  // brown, not yellow
      {0x06, ColourDepth::Ansi8, "\x1b[0;33;40m"},
      {0x4E, ColourDepth::Ansi16, "\x1b[0;93;41m"},  // yellow on red
      {0x8E, ColourDepth::Indexed256, "\x1b[0;38;5;227;48;5;16;5m"},  // bit 7 blinks
      {0xF0, ColourDepth::Ansi8, "\x1b[0;30;47;5m"},  // bit 7 is not a bright background
      {0x07, ColourDepth::Monochrome, "\x1b[0m"},
      {0x70, ColourDepth::Monochrome, "\x1b[0;7m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sgr_for_attribute(c.attr, c.depth), c.sgr) << int{c.attr} << " depth " << static_cast<int>(c.depth);
  }
}

TEST(TerminalPalette, DepthFollowsTheColourCount) {
  EXPECT_EQ(colour_depth_for(-1), ColourDepth::Monochrome);
  EXPECT_EQ(colour_depth_for(8), ColourDepth::Ansi8);
  EXPECT_EQ(colour_depth_for(16), ColourDepth::Ansi16);
  // A count between two depths takes the lower one.
  EXPECT_EQ(colour_depth_for(88), ColourDepth::Ansi16);
  EXPECT_EQ(colour_depth_for(256), ColourDepth::Indexed256);
}

TEST(TerminalCapabilities, ComeFromTheTerminfoEntry) {
  TerminalCapabilities xterm = capabilities_for("xterm-256color", nullptr);
  EXPECT_EQ(xterm.colours, ColourDepth::Indexed256);
  EXPECT_TRUE(xterm.cursor_styles);
  EXPECT_NE(xterm.enter.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(xterm.leave.find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(xterm.leave.find("\x1b[?25h"), std::string::npos) << "the cursor comes back";

  TerminalCapabilities console = capabilities_for("linux", nullptr);
  EXPECT_EQ(console.colours, ColourDepth::Ansi8);
  EXPECT_FALSE(console.cursor_styles) << "the Linux console would print DECSCUSR's final byte";
  EXPECT_TRUE(console.enter.empty()) << "it has no alternate screen";
  EXPECT_TRUE(console.leave.ends_with("\x1b[H\x1b[2J")) << "so the program's screen is cleared on the way out";

  EXPECT_TRUE(capabilities_for("screen", nullptr).cursor_styles) << "tmux answers to TERM=screen";

  // Erase and repeat where the entry declares them (erase only where it keeps the colours).
  EXPECT_TRUE(xterm.stream.erases_runs);
  EXPECT_TRUE(xterm.stream.repeats_glyphs);
  EXPECT_EQ(xterm.stream.clear_sequence, "\x1b[H\x1b[2J");
  const TerminalCapabilities tmux = capabilities_for("tmux-256color", nullptr);
  EXPECT_FALSE(tmux.stream.erases_runs) << "no bce";
  EXPECT_FALSE(tmux.stream.repeats_glyphs);
  // Both clears home the cursor first, so J without a parameter, which erases from the cursor on,
  // still covers the whole screen.
  EXPECT_EQ(tmux.stream.clear_sequence, "\x1b[H\x1b[J");
  EXPECT_EQ(capabilities_for("xterm", "truecolor").colours, ColourDepth::Indexed256);
}

TEST(TerminalCapabilities, AnUnknownTerminalIsTakenForAnAnsiOne) {
  TerminalCapabilities unknown = capabilities_for(nullptr, nullptr);
  EXPECT_EQ(unknown.colours, ColourDepth::Ansi8);
  EXPECT_EQ(unknown.enter, "\x1b[?1049h");
  EXPECT_TRUE(unknown.leave.ends_with("\x1b[?1049l"));
  EXPECT_EQ(capabilities_for("no-such-terminal-256color", nullptr).colours, ColourDepth::Indexed256);
}

}  // namespace
}  // namespace platform
