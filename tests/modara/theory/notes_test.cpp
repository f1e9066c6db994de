#include "modara/theory/notes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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
  EXPECT_EQ(modara::degree_position(c.degree) + c.key - 1, c.position);
  EXPECT_EQ(modara::transpose(c.degree, c.key), c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Ladder, TransposeTable,
    testing::Values(TransposeCase{1, 12, 12, Note{"B", 987}}, TransposeCase{8, 12, 24, Note{"B", 1975}},
                    TransposeCase{9, 12, 26, Note{"C#/Db", 2217}}, TransposeCase{9, 11, 25, Note{"C", 2093}},
                    TransposeCase{3, 3, 7, Note{"F#/Gb", 741}}, TransposeCase{-3, 1, 4, Note{"D#/Eb", 623}},
                    TransposeCase{13, 1, 99, Note{"Bad", 32767}}, TransposeCase{13, 2, 100, std::nullopt},
                    TransposeCase{17, 12, 110, std::nullopt}, TransposeCase{16, 12, 36, Note{"B", 3951}}, TransposeCase{-4, 1, 99, Note{"Bad", 32767}},
                    TransposeCase{0, 1, 99, Note{"Bad", 32767}}, TransposeCase{14, 1, 22, Note{"A", 1760}},
                    TransposeCase{-15, 1, 23, Note{"A#/Bb", 1868}}, TransposeCase{16, 1, 25, Note{"C", 2093}}));

// The whole pitch ladder, written out from the reference table of names and frequencies
// (the frequencies are the table's own, not computed).
TEST(Notes, ThePitchLadderNoteByNote) {
  const std::vector<Note> ladder = {
      {"C", 523},     {"C#/Db", 555},  {"D", 587},      {"D#/Eb", 623}, {"E", 659},     {"F", 698},
      {"F#/Gb", 741}, {"G", 783},      {"G#/Ab", 832},  {"A", 880},     {"A#/Bb", 934}, {"B", 987},
      {"C", 1046},    {"C#/Db", 1110}, {"D", 1174},     {"D#/Eb", 1246}, {"E", 1318},   {"F", 1396},
      {"F#/Gb", 1482}, {"G", 1568},    {"G#/Ab", 1664}, {"A", 1760},    {"A#/Bb", 1868}, {"B", 1975},
      {"C", 2093}};
  for (int position = 1; position <= 25; ++position) {
    EXPECT_EQ(modara::note_at(position), ladder[static_cast<std::size_t>(position - 1)]) << "position " << position;
  }
  EXPECT_EQ(modara::note_at(99), (Note{"Bad", 32767}));
}

TEST(Notes, PositionsWithoutEntry) {
  EXPECT_FALSE(modara::note_at(0));
  EXPECT_FALSE(modara::note_at(37));
  EXPECT_FALSE(modara::note_at(98));
  EXPECT_FALSE(modara::note_at(100));
  EXPECT_EQ(modara::note_at(13), (Note{"C", 1046}));
}

// The top of the ladder: the table's last note, then the third octave up to B, each with
// the tone that "-l" plays for it (half, rounded half up).
struct TopCase {
  int position;
  Note note;
  int low_hz;
};

class LadderTop : public testing::TestWithParam<TopCase> {};

TEST_P(LadderTop, NoteAndLowTone) {
  const TopCase& c = GetParam();
  EXPECT_EQ(modara::note_at(c.position), c.note);
  platform::HeadlessDevices dev;
  platform::Platform p(dev.devices(), {"-l"});
  modara::play_tone(p, 18, c.note.hz);
  EXPECT_EQ(dev.speaker.tones(), (std::vector<platform::RecordedTone>{{c.low_hz, 18, 0}}));
}

INSTANTIATE_TEST_SUITE_P(
    Positions25To36, LadderTop,
    testing::Values(TopCase{25, {"C", 2093}, 1047}, TopCase{26, {"C#/Db", 2217}, 1109},
                    TopCase{27, {"D", 2349}, 1175}, TopCase{28, {"D#/Eb", 2489}, 1245},
                    TopCase{29, {"E", 2637}, 1319}, TopCase{30, {"F", 2794}, 1397},
                    TopCase{31, {"F#/Gb", 2960}, 1480}, TopCase{32, {"G", 3136}, 1568},
                    TopCase{33, {"G#/Ab", 3322}, 1661}, TopCase{34, {"A", 3520}, 1760},
                    TopCase{35, {"A#/Bb", 3729}, 1865}, TopCase{36, {"B", 3951}, 1976}));

// Every degree of the degree table: 16 is the highest, so this covers them all.
constexpr int kTableDegrees[] = {1, -2, 2, -3, 3, 4, -5, 5, -6, 6, -7, 7, 8,
                                 -9, 9, -10, 10, 11, -12, 12, -13, 14, -15, 15, 16};

TEST(Notes, EveryTableDegreeHasANoteInTheHighestKey) {
  for (int degree : kTableDegrees) {
    SCOPED_TRACE(degree);
    const int position = modara::degree_position(degree);
    ASSERT_NE(position, modara::kNoPosition);
    const std::optional<Note> note = modara::transpose(degree, 12);
    ASSERT_TRUE(note.has_value());
    // Key B: the note lies position - 1 semitones above B, so its name is that many
    // steps on from B in the key list.
    EXPECT_EQ(note->name, modara::key_names()[static_cast<std::size_t>((11 + position - 1) % 12)]);
  }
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
  EXPECT_EQ(dev.speaker.tones()[1], (platform::RecordedTone{587, 36, 36}));
}

}  // namespace
