#include "modara/theory/notes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>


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

// The top of the ladder: the table's last note, then the third octave up to B.
TEST(Notes, LadderTop) {
  const std::vector<std::pair<int, Note>> top = {
      {25, {"C", 2093}},    {26, {"C#/Db", 2217}}, {27, {"D", 2349}},    {28, {"D#/Eb", 2489}},
      {29, {"E", 2637}},    {30, {"F", 2794}},     {31, {"F#/Gb", 2960}}, {32, {"G", 3136}},
      {33, {"G#/Ab", 3322}}, {34, {"A", 3520}},    {35, {"A#/Bb", 3729}}, {36, {"B", 3951}}};
  for (const auto& [position, note] : top) EXPECT_EQ(modara::note_at(position), note) << position;
}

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

// Showing and playing stop at the first degree, other than a rest, that has no note in the
// key; a degree outside the table has the "Bad" marker in key C and no note elsewhere.
TEST(Notes, DegreesWithNotesStopAtTheFirstWithout) {
  struct Case {
    modara::Degrees degrees;
    int key;
    std::size_t with_notes;
  };
  const std::vector<Case> cases = {
      {{1, 3, 5}, 1, 3},         {{1, 0, 17, 5}, 12, 2}, {{1, 16}, 12, 2}, {{1, 13, 5}, 1, 3},
      {{1, 13, 5}, 2, 1},        {{0, 0}, 12, 2},        {{}, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modara::degrees_with_notes(c.degrees, c.key), c.with_notes) << "key " << c.key;
  }
}

}  // namespace
