/*
 * Checks the two ways of turning words into tone options and what play_tone makes of the result.
 * first_tone_option reduces a whole command tail to the one option that applies, while
 * tone_options_of collects options from separate words and lets them combine. In both cases the
 * caller passes the finished options to play_tone as its last argument.
 */
#include "modara/playback/tone_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/headless.h"

namespace {

struct ToneCase {
  std::vector<std::string> args;
  int hz;
  std::vector<platform::RecordedTone> expected;  // start times 0
};

class PlayToneTable : public testing::TestWithParam<ToneCase> {};

// The full-screen program: the command tail, the first option that applies.
TEST_P(PlayToneTable, FirstOptionOfTheCommandTail) {
  const ToneCase& c = GetParam();
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices(), c.args);
  modara::play_tone(p, 18, c.hz, modara::first_tone_option(p.command_tail()));
  EXPECT_EQ(dev.speaker.tones(), c.expected);
}

// With both "-l" and "-s" in the tail only the pitch changes, 523 to 262, and the length stays 18.
INSTANTIATE_TEST_SUITE_P(
    CommandTail, PlayToneTable,
    testing::Values(ToneCase{{}, 523, {{523, 18, 0}}}, ToneCase{{"-l"}, 523, {{262, 18, 0}}},
                    ToneCase{{"-l"}, 555, {{278, 18, 0}}}, ToneCase{{"-l"}, 987, {{494, 18, 0}}},
                    ToneCase{{"-l"}, 2093, {{1047, 18, 0}}}, ToneCase{{"-l"}, 3951, {{1976, 18, 0}}},
                    // A rest stays inaudible an octave lower too, instead of a 16384 Hz whine.
                    ToneCase{{"-l"}, 32767, {{32767, 18, 0}}}, ToneCase{{"-s"}, 523, {{523, 36, 0}}},
                    ToneCase{{"-s"}, 32767, {{32767, 36, 0}}}, ToneCase{{"-l", "-s"}, 523, {{262, 18, 0}}},
                    ToneCase{{"-s", "-q"}, 523, {}}, ToneCase{{"x-quiet"}, 523, {}},
                    ToneCase{{"abc-qdef"}, 523, {}}, ToneCase{{"-Q"}, 523, {{523, 18, 0}}},
                    ToneCase{{"-L", "-S"}, 523, {{523, 18, 0}}}, ToneCase{{"--slow"}, 523, {{523, 36, 0}}}));

// The subcommands: each word counts, and they combine.
TEST(ToneOptions, SubcommandWordsCombine) {
  using modara::ToneOptions;
  // The three flags stand for quiet, low and slow, in that order. Words must match whole here:
  // "x-quiet" and "--slow" set nothing, though the same words take effect in a command tail.
  const std::vector<std::pair<std::vector<std::string>, ToneOptions>> cases = {
      {{}, {}},
      {{"-l", "-s"}, {false, true, true}},
      {{"-s", "-q", "-l"}, {true, true, true}},
      {{"-s"}, {false, false, true}},
      {{"x-quiet", "--slow"}, {}},
  };
  for (const auto& [words, expected] : cases) EXPECT_EQ(modara::tone_options_of(words), expected) << words.size();

  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices());
  modara::play_tone(p, 18, 523, ToneOptions{false, true, true});
  // Low and slow together change both values: 523 becomes 262 and 18 becomes 36.
  EXPECT_EQ(dev.speaker.tones(), (std::vector<platform::RecordedTone>{{262, 36, 0}}));
}

}  // namespace
