// The spelling rules, each shown on the catalogue item it came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modara/theory/intervals.h"
#include "modara/theory/spelling.h"
#include "modara/theory/stated_alterations.h"

namespace {

using modara::Degrees;
using modara::ItemKind;

// What one item looks like in one key. Notes and intervals are lists joined by blanks, entry for
// entry in the order of the degrees.
struct Spelled {
  std::string notes;
  std::string intervals;
  std::string instead_of;  // the key asked for, when the item is spelled from its twin
};

// Takes the same steps for each rule: read the key, let choose_root keep or replace its root, then
// name the intervals from the root that was chosen and build the notes on top. The key must be one
// that parse_key accepts, because the result is dereferenced at once.
Spelled spell(ItemKind kind, const char* name, const char* tag, const Degrees& degrees, const char* key) {
  const modara::ItemSpelling spelling(modara::ItemView{kind, name, tag, degrees});
  const modara::RootChoice root = modara::choose_root(spelling, *modara::parse_key(key));
  Spelled out;
  // Stays empty when the root asked for is kept, so the expected "" in most cases also checks that
  // no twin was taken. For "A#" spelled from Bb it holds "A#".
  if (root.instead_of) out.instead_of = modara::note_text(*root.instead_of);
  // The intervals are asked for with the chosen root because their names may depend on it. The
  // whole-tone scale in Eb takes #4, which gives A, where b5 would give Bbb.
  for (const auto& interval : spelling.intervals(root.root)) {
    // One separator serves both lists, since they grow together. It has to be worked out before
    // the notes are extended, or the first interval would get a leading blank.
    const std::string gap = out.notes.empty() ? "" : " ";
    out.notes += gap + (interval ? modara::note_text(modara::note_above(root.root, *interval)) : "-");
    out.intervals += gap + (interval ? modara::interval_text(*interval) : "-");
  }
  return out;
}

struct RuleCase {
  const char* rule;
  ItemKind kind;
  const char* name;  // the shipped item, its tag and its degrees
  const char* tag;
  Degrees degrees;
  const char* key;
  Spelled expected;
};

class SpellingRule : public testing::TestWithParam<RuleCase> {};

// The three parts are checked separately, so a failure shows whether the notes, the interval names
// or the choice of root went wrong.
TEST_P(SpellingRule, OnTheItemItCameFrom) {
  const RuleCase& c = GetParam();
  const Spelled got = spell(c.kind, c.name, c.tag, c.degrees, c.key);
  EXPECT_EQ(got.notes, c.expected.notes) << c.rule << ": " << c.name << " in " << c.key;
  EXPECT_EQ(got.intervals, c.expected.intervals) << c.rule << ": " << c.name << " in " << c.key;
  EXPECT_EQ(got.instead_of, c.expected.instead_of) << c.rule << ": " << c.name << " in " << c.key;
}

// Two cases show when a named key gives way. From A#, the sixth is F## and the #6 would be F###,
// so the item is spelled from Bb, where it is G#. Harmonic minor from Db would need a Bbb and
// moves to C#, yet from G# it keeps its F##: a double accidental alone does not force the twin.
INSTANTIATE_TEST_SUITE_P(
    Items, SpellingRule,
    testing::Values(
        RuleCase{"a stated #4, and a perfect fifth is never a diminished sixth", ItemKind::Scale,
                 "Flamenco (#4, no 6th)", "Flam #4", {1, -2, -3, 3, -5, 5, -7, 8}, "C",
                 {"C Db Eb E F# G Bb C", "1 b2 b3 3 #4 5 b7 8", ""}},
        RuleCase{"a scale without a 4 writes its -5 as #4", ItemKind::Scale, "Prometheus", "Mystic",
                 {1, 2, 3, -5, 6, -7, 8}, "C", {"C D E F# A Bb C", "1 2 3 #4 6 b7 8", ""}},
        RuleCase{"a stated #5 beside a #4 in a scale without a 4", ItemKind::Scale, "Lydian Sharp 5 Pentatonic",
                 "M7#5pnt", {1, 3, -5, -6, 7, 8}, "C", {"C E F# G# B C", "1 3 #4 #5 7 8", ""}},
        RuleCase{"a stated Flat 6 beats the #5 of a chord without a 5", ItemKind::Chord, "Minor Flat 6 Major 7th",
                 "mb6M7", {1, -3, -6, 7}, "C", {"C Eb Ab B", "1 b3 b6 7", ""}},
        RuleCase{"Half-Diminished states a b5, and one pitch class keeps one letter", ItemKind::Riff,
                 "Half-Diminished Arpeggio", "m7b5 arp",
                 {1, -3, -5, -7, 8, -10, -12, -15, 16, -15, -12, -10, 8, -7, -5, -3, 1}, "C",
                 {"C Eb Gb Bb C Eb Gb Bb C Bb Gb Eb C Bb Gb Eb C",
                  "1 b3 b5 b7 8 b10 b12 b14 15 b14 b12 b10 8 b7 b5 b3 1", ""}},
        RuleCase{"a symmetric scale in a flat key: no Bbb", ItemKind::Scale, "Whole Tone", "7#5",
                 {1, 2, 3, -5, -6, -7, 8}, "Eb", {"Eb F G A B Db Eb", "1 2 3 #4 #5 b7 8", ""}},
        RuleCase{"the chromatic scale in a flat key: the plainer letters", ItemKind::Scale, "Chromatic", "12 tones",
                 {1, -2, 2, -3, 3, 4, -5, 5, -6, 6, -7, 7, 8}, "Eb",
                 {"Eb Fb F Gb G Ab A Bb B C Db D Eb", "1 b2 2 b3 3 4 #4 5 #5 6 b7 7 8", ""}},
        RuleCase{"an explicit key that would write F### is spelled from its twin", ItemKind::Scale,
                 "Lydian Sharp 2 Sharp 6", "Mela 72", {1, -3, 3, -5, 5, -7, 7, 8}, "A#",
                 {"Bb C# D E F G# A Bb", "1 #2 3 #4 5 #6 7 8", "A#"}},
        RuleCase{"an explicit key with more double accidentals than its twin", ItemKind::Scale, "Harmonic Minor",
                 "mMaj7b6", {1, 2, -3, 4, 5, -6, 7, 8}, "Db", {"C# D# E F# G# A B# C#", "1 2 b3 4 5 b6 7 8", "Db"}},
        RuleCase{"the double accidental an interval requires stays", ItemKind::Scale, "Harmonic Minor", "mMaj7b6",
                 {1, 2, -3, 4, 5, -6, 7, 8}, "G#", {"G# A# B C# D# E F## G#", "1 2 b3 4 5 b6 7 8", ""}},
        RuleCase{"a diminished seventh keeps its bb7", ItemKind::Chord, "Diminished 7th", "dim7", {1, -3, -5, 6}, "F",
                 {"F Ab Cb Ebb", "1 b3 b5 bb7", ""}},
        RuleCase{"a letter a note where no double alteration is written", ItemKind::Scale, "Altered", "7alt",
                 {1, -2, -3, 3, -5, -6, -7, 8}, "C", {"C Db Eb Fb Gb Ab Bb C", "1 b2 b3 b4 b5 b6 b7 8", ""}},
        RuleCase{"the name before the tag: #11, not the tag's b5", ItemKind::Chord, "Dominant 7th b9 #11 b13",
                 "7b5b9b13", {1, 3, 5, -7, -9, -12, -13}, "C", {"C E G Bb Db F# Ab", "1 3 5 b7 b9 #11 b13", ""}},
        RuleCase{"a tag's alteration of a degree the item holds naturally is a mode's, not the item's",
                 ItemKind::Scale, "Dorian Flat 2", "Phryg #6", {1, -2, -3, 4, 5, 6, -7, 8}, "C",
                 {"C Db Eb F G A Bb C", "1 b2 b3 4 5 6 b7 8", ""}},
        RuleCase{"interval names follow the notes: Gb is b5", ItemKind::Scale, "Minor Blues", "Blues",
                 {1, -3, 4, -5, 5, -7, 8}, "C", {"C Eb F Gb G Bb C", "1 b3 4 b5 5 b7 8", ""}}));

// The order of the list is part of the result: what the name states comes first, then what the tag
// states. Repeats are kept, so "Half-Diminished 7th" with the tag "m7b5" gives b5 twice. A plain
// number such as the 7 in "HarmMaj7" states nothing, and neither does "#1".
TEST(StatedAlterations, ReadFromTheNameThenTheTag) {
  using modara::Interval;
  struct Case {
    ItemKind kind;
    const char* name;
    const char* tag;
    // Each entry is an interval number and its alteration in semitones: {7, -2} is bb7 and {11, 1}
    // is #11.
    std::vector<Interval> stated;
  };
  const std::vector<Case> cases = {
      {ItemKind::Chord, "Dominant 7th b9 #11 b13", "7b5b9b13", {{9, -1}, {11, 1}, {13, -1}, {5, -1}, {9, -1}, {13, -1}}},
      {ItemKind::Scale, "Locrian Double Flat 7", "HarmMaj7", {{7, -2}}},
      {ItemKind::Scale, "Locrian bb3 bb7", "DblHarm7", {{3, -2}, {7, -2}}},
      {ItemKind::Scale, "Minor Flat 6th", "", {{6, -1}}},
      {ItemKind::Scale, "Mystery #1", "WT b2", {{2, -1}}},
      {ItemKind::Chord, "Half-Diminished 7th", "m7b5", {{5, -1}, {5, -1}}},
      {ItemKind::Chord, "Diminished 7th Add 9", "dim7add9", {{7, -2}, {5, -1}}},
      {ItemKind::Riff, "Augmented Arpeggio", "aug arp", {{5, 1}}},
      {ItemKind::Scale, "Diminished Whole-Half", "dim7", {}},
      {ItemKind::Song, "Bebop Blues", "Bebop h7", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(modara::stated_alterations(c.kind, c.name, c.tag), c.stated) << c.name;
}

}  // namespace
