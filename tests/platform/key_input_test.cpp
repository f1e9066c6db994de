// Keys typed while notes and pauses run, on the virtual clock: each burst of bytes arrives
// at a set moment, and the platform takes it in as it waits.
#include "platform/terminal/key_input.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/headless.h"
#include "platform/platform.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Codes = std::vector<int>;

struct TimedDevices {
  VirtualClock clock;
  TimedKeyboard keyboard{clock};
  RecordingSpeaker speaker{clock};
  HeadlessDisplay display;
  Platform platform{Devices{display, keyboard, speaker, clock}};

  Codes read_all() {
    Codes codes;
    while (std::optional<std::uint8_t> code = platform.read_char()) codes.push_back(*code);
    return codes;
  }
};

struct Case {
  const char* what;
  std::vector<std::pair<int, std::string>> bursts;  // milliseconds after the start, bytes
  Codes codes;
};

// The program pauses for 180 ms and then plays a note of 180 ms; the keys are read after it.
const std::vector<Case> kCases = {
    {"Esc, and a letter 100 ms later, during the pause", {{50, "\x1b"}, {150, "x"}}, {27, 'x'}},
    {"Esc in the pause, a letter 30 ms later in the note", {{170, "\x1b"}, {200, "x"}}, {27, 'x'}},
    {"Esc and a letter 10 ms apart are Alt with the letter", {{200, "\x1b"}, {210, "x"}}, {0, 45}},
    {"Alt-X in one burst", {{200, "\x1bx"}}, {0, 45}},
    {"an arrow key and a letter during the note", {{200, "\x1b[B"}, {250, "q"}}, {0, 80, 'q'}},
    {"Esc near the end of the note, a letter after it", {{350, "\x1b"}, {400, "x"}}, {27, 'x'}},
    {"Esc at the end of the note, a letter at once after", {{355, "\x1b"}, {365, "x"}}, {0, 45}},
    {"a lone Esc during the note", {{300, "\x1b"}}, {27}},
};

TEST(KeysDuringTheNotes, CountAsTheKeysThatWereTyped) {
  for (const Case& c : kCases) {
    TimedDevices dev;
    for (const auto& [ms, bytes] : c.bursts) dev.keyboard.arrive(milliseconds(ms), bytes);
    dev.platform.pause(18);
    dev.platform.sound(18, 440);
    EXPECT_EQ(dev.clock.elapsed(), milliseconds(360)) << c.what << ": the pause and the note keep their time";
    EXPECT_EQ(dev.read_all(), c.codes) << c.what;
  }
}

TEST(KeysDuringTheNotes, AKeyReadWaitsForTheNextBurst) {
  TimedDevices dev;
  dev.keyboard.arrive(milliseconds(1000), "a");
  dev.keyboard.arrive(milliseconds(1500), "\x1b");
  EXPECT_EQ(dev.platform.read_char(), 'a');
  EXPECT_EQ(dev.clock.elapsed(), milliseconds(1000));
  EXPECT_EQ(dev.platform.read_char(), 27);
  EXPECT_EQ(dev.clock.elapsed(), milliseconds(1500) + KeyInput::kSequenceWait) << "a lone Esc is known by the pause after it";
  EXPECT_FALSE(dev.platform.read_char()) << "input has ended";
  dev.platform.pause(10);
  EXPECT_EQ(dev.clock.elapsed(), milliseconds(1625)) << "and pauses still take their time";
}

// A lone Esc is known as such 25 ms after it arrived, whenever the program asks: typed early
// in a note it is there at once when the note ends; typed near the end, it is there 25 ms
// after it came, not 25 ms after the program asked.
TEST(KeysDuringTheNotes, AnEscTypedDuringANoteIsKnown25MsAfterItArrived) {
  const std::vector<std::pair<int, int>> arrived_and_read = {{300, 360}, {350, 375}};
  for (const auto& [arrived, read] : arrived_and_read) {
    TimedDevices dev;
    dev.keyboard.arrive(milliseconds(arrived), "\x1b");
    dev.platform.pause(18);
    dev.platform.sound(18, 440);
    EXPECT_EQ(dev.platform.read_char(), 27) << "Esc at " << arrived;
    EXPECT_EQ(dev.clock.elapsed(), milliseconds(read)) << "Esc at " << arrived;
  }
}

}  // namespace
}  // namespace platform
