/*
 * Drives Channels, which buffers text under a channel name and writes it to a file, against real
 * files in a temporary folder. A test opens a channel on a path, selects it so that write_file
 * goes there (or names it directly with write_to), and flushes or closes it before reading the
 * bytes back from disk. That order matters, since text stays in the buffer until a flush, a close
 * or a reopening. Failures are expected as run-time errors, which caught_error and error_number_of
 * catch so that number and message can be compared; a number of 0 stands for no error.
 */
#include "platform/io/files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "temp_folder.h"

#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

namespace fs = std::filesystem;
using platform::Channels;
using platform::kBatchChannel;
using platform::kScreenChannel;
using platform::error::kCannotCreate;
using platform::error::kUnknownChannel;
using platform::error::kWriteFailed;

// Each test gets a fresh folder of its own, removed afterwards.
class ChannelsTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return folder_.path(name); }
  std::string contents(const std::string& file) const { return folder_.read(file); }
  // The stream is a temporary, closed at the end of the statement, so a channel opened next finds
  // all the bytes on disk. Binary mode keeps a \r\n as it is given.
  static void put(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  testing_support::TempFolder folder_{"modara-files"};
  // Refers into folder_, so it must stay declared after it. channels_ comes last and is therefore
  // destroyed first, before the folder goes.
  const fs::path& dir_ = folder_.dir();
  Channels channels_;
};

TEST_F(ChannelsTest, NewlinesAreWrittenAsCrLf) {
  std::string file = path("chords.prt");
  channels_.open_write(kBatchChannel, file);
  channels_.select_output(kBatchChannel);
  channels_.write_file(" E maj7 chord\n");
  // Two newlines in a row become two CR LF pairs, and a text without a final newline gets none
  // added.
  channels_.write_file("E G# B D#\n\nend");
  channels_.close(kBatchChannel);
  EXPECT_EQ(contents(file), " E maj7 chord\r\nE G# B D#\r\n\r\nend");
  EXPECT_TRUE(channels_.screen_selected()) << "closing the selected channel selects the screen";
}

TEST_F(ChannelsTest, OpeningEmptiesAnExistingFile) {
  std::string file = path("scales.prt");
  put(file, "left over from last time\r\n");
  channels_.open_write(kBatchChannel, file);
  // Nothing is written in between: opening alone must leave the file with no bytes.
  channels_.close(kBatchChannel);
  EXPECT_EQ(contents(file), "");
}

TEST_F(ChannelsTest, ReopeningAChannelClosesWhatItHad) {
  std::string first = path("first.prt"), second = path("second.prt");
  channels_.open_write(kBatchChannel, first);
  channels_.select_output(kBatchChannel);
  channels_.write_file("one\n");
  channels_.open_write(kBatchChannel, second);
  // No flush or close was asked for, so the text can only be on disk because open_write finished
  // the old file first.
  EXPECT_EQ(contents(first), "one\r\n") << "the first file was closed with its text";
  EXPECT_TRUE(channels_.screen_selected());

  // Reopening the same file empties it; what was buffered must not land after that.
  channels_.select_output(kBatchChannel);
  channels_.write_file("two\n");
  channels_.open_write(kBatchChannel, second);
  // Needed after each open_write: reopening the selected channel moved the selection back to the
  // screen, where write_file is an error.
  channels_.select_output(kBatchChannel);
  channels_.write_file("three\n");
  channels_.close_all();
  EXPECT_EQ(contents(second), "three\r\n");
}

TEST_F(ChannelsTest, WritesAreBufferedUntilFlushed) {
  std::string file = path("riffs.prt");
  channels_.open_write(kBatchChannel, file);
  channels_.select_output(kBatchChannel);
  channels_.write_file("C D E\n");
  EXPECT_EQ(contents(file), "");
  channels_.flush(kBatchChannel);
  EXPECT_EQ(contents(file), "C D E\r\n");
  // Flushing a name that has no channel must return quietly; an exception here would fail the
  // test.
  channels_.flush("never opened");
}

TEST_F(ChannelsTest, ClosingTwiceOrClosingWhatIsNotOpenDoesNothing) {
  channels_.open_write(kBatchChannel, path("a.prt"));
  channels_.close(kBatchChannel);
  EXPECT_FALSE(channels_.is_open(kBatchChannel));
  // A second close, a name never opened and the screen itself all pass without an error.
  EXPECT_EQ(error_number_of([&] { channels_.close(kBatchChannel); }), 0);
  EXPECT_EQ(error_number_of([&] { channels_.close("other"); }), 0);
  EXPECT_EQ(error_number_of([&] { channels_.close(kScreenChannel); }), 0);
  EXPECT_TRUE(channels_.screen_selected());
}

TEST_F(ChannelsTest, CloseAllClosesEveryChannel) {
  channels_.open_write(kBatchChannel, path("a.prt"));
  channels_.open_write("log", path("b.prt"));
  channels_.select_output("log");
  channels_.write_file("kept\n");
  channels_.close_all();
  EXPECT_FALSE(channels_.is_open(kBatchChannel));
  EXPECT_FALSE(channels_.is_open("log"));
  EXPECT_TRUE(channels_.screen_selected());
  EXPECT_EQ(contents(path("b.prt")), "kept\r\n");
}

TEST_F(ChannelsTest, AFileThatCannotBeCreatedIsNamedWithTheReason) {
  // The folder in the path is missing, so the open fails with ENOENT, whose system text must
  // appear in the message beside the path.
  std::string file = path("no-such-folder/songs.prt");
  std::optional<platform::RunTimeError> e = caught_error([&] { channels_.open_write(kBatchChannel, file); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), kCannotCreate);
  EXPECT_NE(std::string(e->what()).find(file), std::string::npos) << e->what();
  EXPECT_NE(std::string(e->what()).find(std::strerror(ENOENT)), std::string::npos) << e->what();
  EXPECT_FALSE(channels_.is_open(kBatchChannel));

  EXPECT_EQ(error_number_of([&] { channels_.open_write(kBatchChannel, dir_.string()); }), kCannotCreate)
      << "a folder is not a file";
}

TEST_F(ChannelsTest, AFailedWriteIsReportedNamingTheFile) {
  // On Linux this device can be opened but refuses every write as if the disk were full, so the
  // error first shows when the buffer is flushed.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  channels_.open_write(kBatchChannel, "/dev/full");
  channels_.select_output(kBatchChannel);
  channels_.write_file("lost\n");
  std::optional<platform::RunTimeError> e = caught_error([&] { channels_.flush(kBatchChannel); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), kWriteFailed);
  EXPECT_NE(std::string(e->what()).find("/dev/full"), std::string::npos) << e->what();

  // Closing reports what could not be written, and the channel is closed all the same.
  channels_.write_file("lost again\n");
  EXPECT_EQ(error_number_of([&] { channels_.close_all(); }), kWriteFailed);
  EXPECT_FALSE(channels_.is_open(kBatchChannel));
}

TEST_F(ChannelsTest, OnlyTheScreenOrAnOpenChannelCanBeSelected) {
  EXPECT_EQ(error_number_of([&] { channels_.select_output(kBatchChannel); }), kUnknownChannel);
  EXPECT_EQ(error_number_of([&] { channels_.select_output("printer"); }), kUnknownChannel);
  // Both failed selections above left the screen selected, so write_file has no file to go to.
  EXPECT_EQ(error_number_of([&] { channels_.write_file("x"); }), kUnknownChannel)
      << "no file channel is selected";
  // The screen's name is reserved and cannot be tied to a file.
  EXPECT_EQ(error_number_of([&] { channels_.open_write(kScreenChannel, path("s.prt")); }), kUnknownChannel);
  channels_.select_output(kScreenChannel);
  EXPECT_EQ(channels_.selected(), kScreenChannel);
}

TEST_F(ChannelsTest, FileExistsOnlyForFiles) {
  put(path("scales.dat"), "x");
  EXPECT_TRUE(Channels::file_exists(path("scales.dat")));
  EXPECT_FALSE(Channels::file_exists(path("chords.dat")));
  EXPECT_FALSE(Channels::file_exists(dir_.string())) << "a folder is not a file";
}

}  // namespace

namespace {

// Two programs on one print file: the second finds it in use and adds to it instead of
// emptying it, and each display (what one flush writes) lands whole, never mixed with one
// of the other's. A later program that has the file to itself empties it as usual.
TEST_F(ChannelsTest, TwoWritersOfOneFileAddWholeDisplays) {
  const std::string file = path("scales.prt");
  put(file, "left over from last time\r\n");
  Channels other;
  channels_.open_write(kBatchChannel, file);
  channels_.write_to(kBatchChannel, "first 1\n");
  channels_.flush(kBatchChannel);
  other.open_write(kBatchChannel, file);
  // Stays in the first writer's buffer while the other one flushes, so its two halves must still
  // come out joined, after "second 1".
  channels_.write_to(kBatchChannel, "first 2, ");  // a display under way
  other.write_to(kBatchChannel, "second 1\n");
  other.flush(kBatchChannel);
  channels_.write_to(kBatchChannel, "still first 2\n");
  channels_.flush(kBatchChannel);
  // Both writers let go of the file before it is opened again below; while one still had it, the
  // opening would add to it and not empty it.
  other.close(kBatchChannel);
  channels_.close(kBatchChannel);
  EXPECT_EQ(contents(file), "first 1\r\nsecond 1\r\nfirst 2, still first 2\r\n");

  channels_.open_write(kBatchChannel, file);
  channels_.close(kBatchChannel);
  EXPECT_EQ(contents(file), "");
}

}  // namespace
