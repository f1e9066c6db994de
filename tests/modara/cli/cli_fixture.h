#pragma once
// Runs the subcommands as the program's entry does, with their output captured, their
// catalogues in a folder of the test's own, and sound on recording devices.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "modara/cli/cli.h"
#include "tests/support/headless.h"
#include "temp_folder.h"

namespace modara::testing {

// Small catalogues of the fixture's own, so the tests do not follow the shipped files.
inline constexpr const char* kScales =
    "scale(\"Major\",[1,2,3,4,5,6,7,8])\n"
    "str(\"Major\",\"Ionian\")\n"
    "scale(\"Major Pentatonic\",[1,2,3,5,6,8])\n"
    "scale(\"Harmonic Minor\",[1,2,-3,4,5,-6,7,8])\n"
    "str(\"Harmonic Minor\",\"HarmMin1\")\n"
    "scale(\"Whole Tone\",[1,2,3,-5,-6,-7,8])\n";
inline constexpr const char* kChords =
    "scale(\"Major\",[1,3,5])\n"
    "str(\"Major\",\"maj\")\n"
    "scale(\"Minor\",[1,-3,5])\n"
    "scale(\"Augmented\",[1,3,-6])\n"
    "scale(\"Dominant 7th\",[1,3,5,-7])\n"
    "scale(\"Major 6th\",[1,3,5,6])\n"
    "scale(\"Minor 7th\",[1,-3,5,-7])\n"
    "scale(\"Dominant 13th\",[1,3,5,-7,9,14])\n";
inline constexpr const char* kSongs =
    "scale(\"Little Tune\",[1,0,3,13,5])\n"
    "scale(\"Tiny\",[5,3])\n";

class Cli : public ::testing::Test {
 protected:
  Cli() {
    folder.write("scales.dat", kScales);
    folder.write("chords.dat", kChords);
    folder.write("songs.dat", kSongs);
    folder.write("riffs.dat", "");
  }

  // Runs `args` on the fixture's catalogues; the output lands in out and err.
  int run(std::vector<std::string> args) {
    args.insert(args.begin() + (args.empty() ? 0 : 1), {"--data", folder.dir().string()});
    out.str("");
    err.str("");
    CliContext context{out, err, colour, [this](auto) { return recording_devices(); }, {}};
    return run_cli(args, context);
  }

  std::string output() const { return out.str(); }
  std::string errors() const { return err.str(); }

  testing_support::TempFolder folder{"modara-cli"};
  platform::VirtualClock clock;
  platform::RecordingSpeaker speaker{clock};
  bool colour = false;
  std::ostringstream out;
  std::ostringstream err;

 private:
  // Passes tones and pauses on to the fixture's recording devices, which outlive them.
  struct ToSpeaker : platform::Speaker {
    explicit ToSpeaker(platform::Speaker& to) : to(to) {}
    void tone(int hz, int centiseconds) override { to.tone(hz, centiseconds); }
    platform::Speaker& to;
  };
  struct ToClock : platform::Clock {
    explicit ToClock(platform::Clock& to) : to(to) {}
    void pause(int centiseconds) override { to.pause(centiseconds); }
    platform::Clock& to;
  };
  platform::SoundDevices recording_devices() {
    platform::SoundDevices devices;
    devices.speaker = std::make_unique<ToSpeaker>(speaker);
    devices.clock = std::make_unique<ToClock>(clock);
    return devices;
  }
};

}  // namespace modara::testing
