/*
 * Pins the names of the twelve keys, the step from a scale degree and a key to a table position
 * and its note, and the tones that reach the speaker for given command words. The last two run as
 * parameter tables in which each row is a complete case. The tone tests build their own headless
 * devices and platform, so recording starts empty and start times count from 0. Here play_tone is
 * handed no options: they come from the platform's command tail.
 */
#include "modara/notes.h"

#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "platform/platform.h"

namespace {

using modara::Note;

TEST(Notes, KeyNamesInOrder) {
  const auto& names = modara::key_names();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "C");
  EXPECT_EQ(names[1], "C#/Db");
  EXPECT_EQ(names[6], "F#/Gb");
  EXPECT_EQ(names.back(), "B");
}

struct TransposeCase {
  int degree;
  int key;
  int position;
  std::optional<Note> note;
};

class TransposeTable : public testing::TestWithParam<TransposeCase> {};

TEST_P(TransposeTable, PositionAndNote) {
  const TransposeCase& c = GetParam();
  // The key moves the degree's own position up by the key less one: degree 3 in key 3 sits at 5 +
  // 3 - 1 = 7, which is F#/Gb.
  EXPECT_EQ(modara::degree_position(c.degree) + c.key - 1, c.position);
  EXPECT_EQ(modara::transpose(c.degree, c.key), c.note);
}

// Position 99 holds an entry, Bad at 32767, while 100 holds none, so degree 13 gives Bad in key 1
// and no note in key 2.
INSTANTIATE_TEST_SUITE_P(
    Ladder, TransposeTable,
    testing::Values(TransposeCase{1, 12, 12, Note{"B", 987}}, TransposeCase{8, 12, 24, Note{"B", 1975}},
                    TransposeCase{9, 12, 26, std::nullopt}, TransposeCase{9, 11, 25, Note{"C", 2093}},
                    TransposeCase{3, 3, 7, Note{"F#/Gb", 741}}, TransposeCase{-3, 1, 4, Note{"D#/Eb", 623}},
                    TransposeCase{13, 1, 99, Note{"Bad", 32767}}, TransposeCase{13, 2, 100, std::nullopt},
                    TransposeCase{17, 12, 110, std::nullopt}, TransposeCase{-4, 1, 99, Note{"Bad", 32767}},
                    TransposeCase{0, 1, 99, Note{"Bad", 32767}}, TransposeCase{14, 1, 22, Note{"A", 1760}},
                    TransposeCase{-15, 1, 23, Note{"A#/Bb", 1868}}, TransposeCase{16, 1, 25, Note{"C", 2093}}));

TEST(Notes, PositionsWithoutEntry) {
  EXPECT_FALSE(modara::note_at(0));
  EXPECT_FALSE(modara::note_at(26));
  EXPECT_FALSE(modara::note_at(98));
  EXPECT_FALSE(modara::note_at(100));
  EXPECT_EQ(modara::note_at(13), (Note{"C", 1046}));
}

struct ToneCase {
  std::vector<std::string> args;
  int hz;
  std::vector<platform::RecordedTone> expected;  // start times 0
};

class PlayToneTable : public testing::TestWithParam<ToneCase> {};

TEST_P(PlayToneTable, OptionsInOrderOfPrecedence) {
  const ToneCase& c = GetParam();
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices(), c.args);
  modara::play_tone(p, 18, c.hz);
  EXPECT_EQ(dev.speaker.tones(), c.expected);
}

// Halved pitches round up at .5, as 555 / 2 = 277.5 gives 278. An option is found anywhere inside
// a word, in lower case only, so "x-quiet" silences the tone and "-Q" does nothing.
INSTANTIATE_TEST_SUITE_P(
    CommandTail, PlayToneTable,
    testing::Values(ToneCase{{}, 523, {{523, 18, 0}}}, ToneCase{{"-l"}, 523, {{262, 18, 0}}},
                    ToneCase{{"-l"}, 555, {{278, 18, 0}}}, ToneCase{{"-l"}, 987, {{494, 18, 0}}},
                    // A rest stays inaudible an octave lower too, instead of a 16384 Hz whine.
                    ToneCase{{"-l"}, 32767, {{32767, 18, 0}}}, ToneCase{{"-s"}, 523, {{523, 36, 0}}},
                    ToneCase{{"-s"}, 32767, {{32767, 36, 0}}}, ToneCase{{"-l", "-s"}, 523, {{262, 18, 0}}},
                    ToneCase{{"-s", "-q"}, 523, {}}, ToneCase{{"x-quiet"}, 523, {}},
                    ToneCase{{"abc-qdef"}, 523, {}}, ToneCase{{"-Q"}, 523, {{523, 18, 0}}},
                    ToneCase{{"-L", "-S"}, 523, {{523, 18, 0}}}, ToneCase{{"--slow"}, 523, {{523, 36, 0}}}));

TEST(Notes, OptionsReadAfreshOnEveryCall) {
  // The tail is read on each note, so the same platform plays consistently note after note.
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices(), {"-s"});
  modara::play_tone(p, 18, 523);
  modara::play_tone(p, 18, 587);
  ASSERT_EQ(dev.speaker.tones().size(), 2u);
  // The second tone starts at 36, where the first one, stretched from 18, ends.
  EXPECT_EQ(dev.speaker.tones()[1], (platform::RecordedTone{587, 36, 36}));
}

}  // namespace
