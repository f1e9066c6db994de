/*
 * Checks the platform layer without a real terminal or sound card. Free functions for the command
 * tail, the program folder and the CP437 glyphs are called directly. The Platform tests each build
 * a fresh Platform over HeadlessDevices, drive it, and then look at what it returned or at what
 * the devices and files recorded. The devices are declared before the Platform that uses them, so
 * they are destroyed after it.
 */
#include "platform/platform.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/caught_error.h"
#include "platform/error_numbers.h"
#include "platform/io/command_line.h"
#include "platform/screen/cp437.h"
#include "temp_folder.h"
#include "tests/support/headless.h"

namespace {

TEST(CommandTail, JoinsArgumentsAndDropsLeadingBlanks) {
  EXPECT_EQ(platform::command_tail({}), "");
  EXPECT_EQ(platform::command_tail({"-q"}), "-q");
  // Blanks are dropped after joining: the first argument and the separator behind it both go,
  // while the blank inside "x y" stays.
  EXPECT_EQ(platform::command_tail({" \t", "-l", "x y"}), "-l x y");
  // An empty argument still gets its separators, hence two blanks between a and b.
  EXPECT_EQ(platform::command_tail({"a", "", "b"}), "a  b");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  const std::optional<std::string> folder = platform::program_folder();
  ASSERT_TRUE(folder);
  // Relies on the test binary's own name, so renaming that build target breaks this check.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(*folder) / "test_platform"));
}

TEST(Cp437, GlyphsOfControlCodesAndBlocks) {
  EXPECT_EQ(platform::cp437::to_utf8(14), "♫");
  EXPECT_EQ(platform::cp437::to_utf8(22), "▬");
  EXPECT_EQ(platform::cp437::to_utf8(176), "░");
  EXPECT_EQ(platform::cp437::to_utf8(179), "│");
  EXPECT_EQ(platform::cp437::to_utf8(127), "⌂");
  EXPECT_EQ(platform::cp437::to_utf8(0), " ");
  EXPECT_EQ(platform::cp437::to_utf8('A'), "A");
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) {
    char32_t u = platform::cp437::to_unicode(static_cast<std::uint8_t>(b));
    EXPECT_FALSE(u < 0x20 || (u >= 0x7F && u < 0xA0)) << "byte " << b << " maps to a control character";
  }
}

TEST(Platform, KeyReadsPresentTheScreenAndCtrlZFails) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  p.windows().open(9, 7, 0, "", 0, 0, 1, 10);
  p.write("hello");
  dev.keyboard.push_char('a');
  dev.keyboard.push_extended(72);
  dev.keyboard.push_code(26);
  EXPECT_EQ(p.read_char(), 'a');
  EXPECT_EQ(dev.display.last_frame().text(0, 0, 5), "hello") << "what was written shows before the wait";
  EXPECT_EQ(dev.display.last_cursor().col, 5);
  // Counted after the first read, so the two reads of the extended key, 0 and then 72, may add
  // just one frame between them.
  const int frames = dev.display.frames();
  EXPECT_EQ(p.read_char(), 0);
  EXPECT_EQ(p.read_char(), 72);
  EXPECT_EQ(dev.display.frames(), frames + 1) << "an extended key presents the screen once, before its first code";
  EXPECT_FALSE(p.read_char()) << "Ctrl-Z ends input";
  EXPECT_FALSE(p.read_char()) << "so does a used-up script";
}

// An extended key arrives as 0 and then its scan code, so a 26 in second place must not be tested
// for end of input.
TEST(Platform, OnlyAFirstCodeOf26IsCtrlZ) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  dev.keyboard.push_extended(26);  // Alt-[
  dev.keyboard.push_char('a');
  dev.keyboard.push_code(26);
  EXPECT_EQ(p.read_char(), 0);
  EXPECT_EQ(p.read_char(), 26) << "the scan code 26 is a key";
  EXPECT_EQ(p.read_char(), 'a');
  EXPECT_FALSE(p.read_char()) << "a character 26 is still Ctrl-Z";
}

TEST(Platform, SoundsAndPausesTakeVirtualTime) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  p.pause(18);
  p.sound(18, 523);
  ASSERT_EQ(dev.speaker.tones().size(), 1u);
  EXPECT_EQ(dev.speaker.tones()[0], (platform::RecordedTone{523, 18, 18}));
  // The pause moves the clock from 0 to 18 and the tone moves it on to 36.
  EXPECT_EQ(dev.clock.now(), 36);
}

}  // namespace

namespace {

// Writing to a file channel by name leaves the screen selected, so a write that fails, or a
// format that does, cannot send later screen output into the file.
TEST(Platform, WritesToAFileChannelLeaveTheScreenSelectedEvenWhenTheyFail) {
  testing_support::TempFolder folder;
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  const std::string file = folder.path("out.prt");
  p.channels().open_write(platform::kBatchChannel, file);
  p.write_format_to(platform::kBatchChannel, "%s\t", {"C"});
  // Two placeholders with one value: the call must fail before "one" reaches the file, which is
  // later expected to hold just "C\t".
  EXPECT_EQ(error_number_of([&] { p.write_format_to(platform::kBatchChannel, "%s %s", {"one"}); }),
            platform::error::kFormatValues);
  EXPECT_EQ(error_number_of([&] { p.write_to("log", "x"); }), platform::error::kUnknownChannel);
  p.write("on screen");
  // Closing comes before reading back, so that buffered output is on disk.
  p.close_files();
  EXPECT_EQ(folder.read(file), "C\t");
  EXPECT_EQ(p.screen().text(0, 0, 9), "on screen");

  if (!std::filesystem::exists("/dev/full")) return;
  p.channels().open_write(platform::kBatchChannel, "/dev/full");
  // 65536 bytes, so the failure shows up inside write_to and not later, when the channel is
  // flushed or closed.
  const std::string more_than_a_buffer(1 << 16, 'x');
  EXPECT_EQ(error_number_of([&] { p.write_to(platform::kBatchChannel, more_than_a_buffer); }),
            platform::error::kWriteFailed);
  EXPECT_TRUE(p.channels().screen_selected());
}

TEST(Platform, ExitIsARequestCarryingTheCode) {
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  try {
    p.exit(1);
  } catch (const platform::ExitRequest& request) {
    EXPECT_EQ(request.code, 1);
  }
}

}  // namespace
