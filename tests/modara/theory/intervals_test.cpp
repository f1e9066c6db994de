// Interval names chosen by what else the item holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modara/theory/intervals.h"

namespace {

using modara::Degrees;
using modara::ItemKind;

// Spells an item with an empty name and tag, so no stated alteration can steer the result: the
// expected names follow from the degrees and the kind alone. The root is fixed at C, and a degree
// without an interval is written as "-", so the text keeps one entry per degree.
std::string names(const Degrees& degrees, ItemKind kind) {
  std::string text;
  const modara::ItemSpelling spelling(modara::ItemView{kind, "", "", degrees});
  for (const auto& interval : spelling.intervals(modara::SpelledNote{0, 0})) {
    // The separator depends on the text being empty, which holds for the first entry only, because
    // even a rest adds a "-".
    text += (text.empty() ? "" : " ") + (interval ? modara::interval_text(*interval) : std::string("-"));
  }
  return text;
}

struct Case {
  const char* what;
  Degrees degrees;
  ItemKind kind;
  const char* intervals;
};

class InContext : public testing::TestWithParam<Case> {};

TEST_P(InContext, Named) {
  const Case& c = GetParam();
  EXPECT_EQ(names(c.degrees, c.kind), c.intervals) << c.what;
}

// In the seven-note scale with both thirds, each step up to the octave takes the next number.
// Degree 3 lies 4 semitones up, one below a natural 4, so it becomes b4; degree 6 lies 9 up, two
// below a natural 7, so it becomes bb7. Above b13 the degree numbers run one ahead of the interval
// names: degree 14 is named 13 and degree 16 is named 15. Cases with the same degrees but another
// kind may expect other names, so keep both fields in step with the text.
INSTANTIATE_TEST_SUITE_P(
    Items, InContext,
    testing::Values(
        Case{"every degree of the table, plainly",
             {1, -2, 2, -3, 3, 4, 5, 6, -7, 7, 8, -9, 9, 10, 11, -13, 14},
             ItemKind::Riff,
             "1 b2 2 b3 3 4 5 6 b7 7 8 b9 9 10 11 b13 13"},
        Case{"the degrees above the thirteenth", {1, 12, -15, 15, 16}, ItemKind::Riff, "1 12 b14 14 15"},
        Case{"-5 with a 5 and no 4 is #4", {1, 3, -5, 5, 7}, ItemKind::Chord, "1 3 #4 5 7"},
        Case{"-5 beside a 4 is b5", {1, -3, 4, -5, 5, -7, 8}, ItemKind::Scale, "1 b3 4 b5 5 b7 8"},
        Case{"-5 without a 5 is b5", {1, 3, -5, -7}, ItemKind::Chord, "1 3 b5 b7"},
        Case{"-6 in a chord without a 5 is #5", {1, 3, -6, -7}, ItemKind::Chord, "1 3 #5 b7"},
        Case{"-6 in a chord with a 5 is b6", {1, -3, 5, -6}, ItemKind::Chord, "1 b3 5 b6"},
        Case{"-6 in a scale with a 5 is b6", {1, 3, 5, -6, 8}, ItemKind::Scale, "1 3 5 b6 8"},
        Case{"-6 in a scale with a major third and no 5 is #5", {1, 3, -6, 8}, ItemKind::Scale, "1 3 #5 8"},
        Case{"-6 in a scale with a minor third and no 5 is b6", {1, -3, 4, -6, -7, 8}, ItemKind::Scale,
             "1 b3 4 b6 b7 8"},
        Case{"-6 beside a 4 and its b5 is b6", {1, -2, -3, 3, 4, -5, -6, -7, 8}, ItemKind::Scale,
             "1 b2 b3 3 4 b5 b6 b7 8"},
        Case{"-5 in a scale without a 4 is #4, with or without a 5", {1, 3, -5, 6, 8}, ItemKind::Scale,
             "1 3 #4 6 8"},
        Case{"-10 in a chord with a major third is #9", {1, 3, 5, -7, -10}, ItemKind::Chord, "1 3 5 b7 #9"},
        Case{"-10 in a chord without one is b10", {1, 4, -7, -10}, ItemKind::Chord, "1 4 b7 b10"},
        Case{"-12 is always #11", {1, 3, 5, -7, 9, -12}, ItemKind::Chord, "1 3 5 b7 9 #11"},
        Case{"6 in a diminished seventh is bb7", {1, -3, -5, 6}, ItemKind::Chord, "1 b3 b5 bb7"},
        Case{"6 in a minor sixth chord stays 6", {1, -3, 5, 6}, ItemKind::Chord, "1 b3 5 6"},
        Case{"a seven-note scale takes a letter a note",
             {1, -2, -3, 3, -5, -6, 6, 8},
             ItemKind::Scale,
             "1 b2 b3 b4 b5 b6 bb7 8"},
        Case{"Lydian Augmented", {1, 2, 3, -5, -6, 6, 7, 8}, ItemKind::Scale, "1 2 3 #4 #5 6 7 8"},
        Case{"a seven-note scale over two octaves",
             {1, 2, -3, 4, 5, 6, -7, 8, 9},
             ItemKind::Scale,
             "1 2 b3 4 5 6 b7 8 9"},
        Case{"an eight-note scale by context", {1, 2, -3, 4, -5, -6, 6, 7, 8}, ItemKind::Scale, "1 2 b3 4 b5 b6 6 7 8"},
        Case{"an arpeggio writes a pitch class one way: its first degree's",
             {1, -3, -5, -7, 8, -10, -12, -15, 16},
             ItemKind::Riff,
             "1 b3 b5 b7 8 b10 b12 b14 15"},
        Case{"seven notes as a chord go by context",
             {1, 3, -7, -9, -10, -12, -13},
             ItemKind::Chord,
             "1 3 b7 b9 #9 #11 b13"},
        Case{"rests and degrees outside the table", {1, 0, 13, -4, 5}, ItemKind::Song, "1 - - - 5"}));

// Degree 14 gives 21 because it is a thirteenth: an octave of 12 plus the 9 of a sixth. Degrees 0
// and 13 lie outside the table, and so does -32768, whose positive counterpart does not fit in 16
// bits.
TEST(Intervals, SemitonesOfDegrees) {
  EXPECT_EQ(modara::degree_semitones(1), 0);
  EXPECT_EQ(modara::degree_semitones(-5), 6);
  EXPECT_EQ(modara::degree_semitones(14), 21);
  EXPECT_EQ(modara::degree_semitones(16), 24);
  EXPECT_FALSE(modara::degree_semitones(0));
  EXPECT_FALSE(modara::degree_semitones(13));
  EXPECT_FALSE(modara::degree_semitones(-32768));
  // A natural seventh is 11 semitones, and two flats bring it down to 9, the same pitch as degree
  // 6.
  EXPECT_EQ(modara::interval_semitones(modara::Interval{7, -2}), 9);
}

}  // namespace
