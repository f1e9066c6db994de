// Musicians' spelling: note names, keys, and whole items spelled in all twelve keys.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "modara/theory/intervals.h"
#include "modara/theory/spelled_note.h"
#include "modara/theory/spelling.h"

namespace {

using modara::Degrees;
using modara::ItemKind;
using modara::KeyChoice;
using modara::SpelledNote;

// The item's notes in `key` ("C#", "Db", "C#/Db", ...), joined by blanks.
std::string spelled(const Degrees& degrees, ItemKind kind, const std::string& key, std::string_view name = "") {
  // An unreadable key comes back as text instead of being dereferenced, so a typing error in a
  // table shows up as a plain mismatch that names the key.
  const std::optional<KeyChoice> choice = modara::parse_key(key);
  if (!choice) return "bad key " + key;
  const modara::ItemSpelling spelling(modara::ItemView{kind, name, "", degrees});
  // A pair such as "C#/Db" leaves the root open, and choose_root settles it by looking at the
  // item. The intervals below must be taken from this same root, or names and notes would not
  // belong together.
  const modara::SpelledNote root = modara::choose_root(spelling, *choice).root;
  std::string text;
  for (const auto& note : modara::spell(spelling.intervals(root), root)) {
    text += (text.empty() ? "" : " ") + (note ? modara::note_text(*note) : std::string("-"));
  }
  return text;
}

// The order is that of the expected columns in ItemInAllKeys, and both arrays are read with the
// same index. Moving an entry here means moving that column in each item.
const std::array<std::string, 12> kKeys = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                           "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};

// One row per item: its degrees and its twelve expected spellings. The name is used for more than
// messages, as it is passed on to the spelling, which may read alterations from it.
struct ItemInAllKeys {
  const char* name;
  Degrees degrees;
  ItemKind kind;
  std::array<const char*, 12> spelled;  // C, C#/Db, ... B
};

class AllTwelveKeys : public testing::TestWithParam<ItemInAllKeys> {};

TEST_P(AllTwelveKeys, SpelledWithTheFewerAccidentals) {
  const ItemInAllKeys& item = GetParam();
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    // Five of the twelve keys are pairs, and for those the expected text also fixes which of the
    // two roots is chosen. The seven others have one name and so one possible root here.
    EXPECT_EQ(spelled(item.degrees, item.kind, kKeys[k], item.name), item.spelled[k]) << item.name << " in " << kKeys[k];
  }
}

// Major in C#/Db is written from Db, with five flats against seven sharps. Harmonic minor in the
// same key goes to C#, because Db would bring in Fb and Bbb. The choice therefore belongs to the
// item and the key together, not to the key alone.
INSTANTIATE_TEST_SUITE_P(
    Scales, AllTwelveKeys,
    testing::Values(
        ItemInAllKeys{"Major",
                      {1, 2, 3, 4, 5, 6, 7, 8},
                      ItemKind::Scale,
                      {"C D E F G A B C", "Db Eb F Gb Ab Bb C Db", "D E F# G A B C# D", "Eb F G Ab Bb C D Eb",
                       "E F# G# A B C# D# E", "F G A Bb C D E F", "F# G# A# B C# D# E# F#", "G A B C D E F# G",
                       "Ab Bb C Db Eb F G Ab", "A B C# D E F# G# A", "Bb C D Eb F G A Bb", "B C# D# E F# G# A# B"}},
        ItemInAllKeys{"Harmonic Minor",
                      {1, 2, -3, 4, 5, -6, 7, 8},
                      ItemKind::Scale,
                      {"C D Eb F G Ab B C", "C# D# E F# G# A B# C#", "D E F G A Bb C# D", "Eb F Gb Ab Bb Cb D Eb",
                       "E F# G A B C D# E", "F G Ab Bb C Db E F", "F# G# A B C# D E# F#", "G A Bb C D Eb F# G",
                       "G# A# B C# D# E F## G#", "A B C D E F G# A", "Bb C Db Eb F Gb A Bb", "B C# D E F# G A# B"}}));

// The chord can turn the choice within one key. For F#/Gb, the major seventh is Gb Bb Db F with
// three flats, against four sharps in F# A# C# E#; the suspended fourth is F# B C# with two
// sharps, against three flats. Equal counts go either way: F# A# C# is preferred to Gb Bb Db, but
// Db F Ab Cb to C# E# G# B. The augmented chord on B keeps its F##, since B is not a pair and has
// no other root to offer.
INSTANTIATE_TEST_SUITE_P(
    Chords, AllTwelveKeys,
    testing::Values(ItemInAllKeys{"Major",
                                  {1, 3, 5},
                                  ItemKind::Chord,
                                  {"C E G", "Db F Ab", "D F# A", "Eb G Bb", "E G# B", "F A C", "F# A# C#", "G B D",
                                   "Ab C Eb", "A C# E", "Bb D F", "B D# F#"}},
                    ItemInAllKeys{"Minor",
                                  {1, -3, 5},
                                  ItemKind::Chord,
                                  {"C Eb G", "C# E G#", "D F A", "D# F# A#", "E G B", "F Ab C", "F# A C#", "G Bb D",
                                   "G# B D#", "A C E", "Bb Db F", "B D F#"}},
                    ItemInAllKeys{"Diminished",
                                  {1, -3, -5},
                                  ItemKind::Chord,
                                  {"C Eb Gb", "C# E G", "D F Ab", "D# F# A", "E G Bb", "F Ab Cb", "F# A C", "G Bb Db",
                                   "G# B D", "A C Eb", "A# C# E", "B D F"}},
                    ItemInAllKeys{"Augmented",
                                  {1, 3, -6},
                                  ItemKind::Chord,
                                  {"C E G#", "Db F A", "D F# A#", "Eb G B", "E G# B#", "F A C#", "Gb Bb D", "G B D#",
                                   "Ab C E", "A C# E#", "Bb D F#", "B D# F##"}},
                    ItemInAllKeys{"Suspended 4th",
                                  {1, 4, 5},
                                  ItemKind::Chord,
                                  {"C F G", "Db Gb Ab", "D G A", "Eb Ab Bb", "E A B", "F Bb C", "F# B C#", "G C D",
                                   "Ab Db Eb", "A D E", "Bb Eb F", "B E F#"}},
                    ItemInAllKeys{"Dominant 7th",
                                  {1, 3, 5, -7},
                                  ItemKind::Chord,
                                  {"C E G Bb", "Db F Ab Cb", "D F# A C", "Eb G Bb Db", "E G# B D", "F A C Eb",
                                   "F# A# C# E", "G B D F", "Ab C Eb Gb", "A C# E G", "Bb D F Ab", "B D# F# A"}},
                    ItemInAllKeys{"Major 7th",
                                  {1, 3, 5, 7},
                                  ItemKind::Chord,
                                  {"C E G B", "Db F Ab C", "D F# A C#", "Eb G Bb D", "E G# B D#", "F A C E",
                                   "Gb Bb Db F", "G B D F#", "Ab C Eb G", "A C# E G#", "Bb D F A", "B D# F# A#"}},
                    ItemInAllKeys{"Half-Diminished 7th",
                                  {1, -3, -5, -7},
                                  ItemKind::Chord,
                                  {"C Eb Gb Bb", "C# E G B", "D F Ab C", "D# F# A C#", "E G Bb D", "F Ab Cb Eb",
                                   "F# A C E", "G Bb Db F", "G# B D F#", "A C Eb G", "A# C# E G#", "B D F A"}},
                    ItemInAllKeys{"Diminished 7th",
                                  {1, -3, -5, 6},
                                  ItemKind::Chord,
                                  {"C Eb Gb Bbb", "C# E G Bb", "D F Ab Cb", "D# F# A C", "E G Bb Db", "F Ab Cb Ebb",
                                   "F# A C Eb", "G Bb Db Fb", "G# B D F", "A C Eb Gb", "A# C# E G", "B D F Ab"}},
                    ItemInAllKeys{"Dominant 13th",
                                  {1, 3, 5, -7, 9, 14},
                                  ItemKind::Chord,
                                  {"C E G Bb D A", "Db F Ab Cb Eb Bb", "D F# A C E B", "Eb G Bb Db F C",
                                   "E G# B D F# C#", "F A C Eb G D", "F# A# C# E G# D#", "G B D F A E",
                                   "Ab C Eb Gb Bb F", "A C# E G B F#", "Bb D F Ab C G", "B D# F# A C# G#"}}));

struct NamedKeyCase {
  Degrees degrees;
  ItemKind kind;
  // The key as a user might type it, in either case, as a single name or as a pair.
  const char* key;
  const char* spelled;
};

class KeyAsNamed : public testing::TestWithParam<NamedKeyCase> {};

TEST_P(KeyAsNamed, SpelledFromTheNameGiven) {
  const NamedKeyCase& c = GetParam();
  EXPECT_EQ(spelled(c.degrees, c.kind, c.key), c.spelled) << c.key;
}

// A single name fixes the root in these cases: "c#" gives the major scale with seven sharps,
// although the pair would give Db. "C#/DB" is still a pair and leaves the choice open. In the last
// case the rest and degree 13, which is outside the table, both become "-".
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAsNamed,
    testing::Values(NamedKeyCase{{1, 2, 3, 4, 5, 6, 7, 8}, ItemKind::Scale, "Gb", "Gb Ab Bb Cb Db Eb F Gb"},
                    NamedKeyCase{{1, 2, 3, 4, 5, 6, 7, 8}, ItemKind::Scale, "c#", "C# D# E# F# G# A# B# C#"},
                    NamedKeyCase{{1, 2, -3, 4, 5, -6, 7, 8}, ItemKind::Scale, "C#", "C# D# E F# G# A B# C#"},
                    NamedKeyCase{{1, 3, -6}, ItemKind::Chord, "c", "C E G#"},
                    NamedKeyCase{{1, 3, 5, -7}, ItemKind::Chord, "C#/DB", "Db F Ab Cb"},
                    NamedKeyCase{{1, 0, 3, 13}, ItemKind::Song, "D", "D - F# -"}));

// A note is a letter from C = 0 to B = 6 and an alteration from -2 to 2. The first character is
// always the letter, so "b" is B and "bb" is B flat. After it come at most two equal signs or a
// single x, which counts as two sharps; mixed signs, a third sharp and the natural sign are
// refused.
TEST(NoteNames, ParsedInAnySpelling) {
  struct Case {
    const char* text;
    std::optional<SpelledNote> note;
  };
  const Case cases[] = {
      {"C", SpelledNote{0, 0}},  {"c", SpelledNote{0, 0}},  {"Bb", SpelledNote{6, -1}}, {"bb", SpelledNote{6, -1}},
      {"b", SpelledNote{6, 0}},  {"a#", SpelledNote{5, 1}}, {"F##", SpelledNote{3, 2}}, {"Ebb", SpelledNote{2, -2}},
      {"e#", SpelledNote{2, 1}}, {"H", std::nullopt},       {"", std::nullopt},         {"C#b", std::nullopt},
      {"C###", std::nullopt},    {"Cx", SpelledNote{0, 2}}, {"#", std::nullopt},        {"C #", std::nullopt},
      {"F\u266F", SpelledNote{3, 1}}, {"e\u266D\u266D", SpelledNote{2, -2}}, {"C#x", std::nullopt},
      {"Cxx", std::nullopt},     {"C\u266Fb", std::nullopt}, {"C\u266E", std::nullopt}, {"X", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(modara::parse_note(c.text), c.note) << c.text;
  // The sum has to wrap at both ends of the octave: B# is 11 + 1 = 12, which becomes 0, and Cb is
  // 0 - 1 = -1, which becomes 11.
  EXPECT_EQ(modara::pitch_class(SpelledNote{6, 1}), 0);    // B# is C
  EXPECT_EQ(modara::pitch_class(SpelledNote{0, -1}), 11);  // Cb is B
  EXPECT_EQ(modara::note_text(SpelledNote{3, 2}), "F##");
}

// A key is a number from 1 to 12 and, when a single name was given, the root to spell from. The
// pair "c#/db" has the same number as "C#" and "DB" but no root. Only names found in the key list
// count: Cb, E# and Dx are refused although they are valid notes, and so is a pair in reverse
// order.
TEST(Keys, ParsedAsAnyOfTheirNames) {
  struct Case {
    const char* text;
    std::optional<KeyChoice> choice;
  };
  const Case cases[] = {
      {"C", KeyChoice{1, SpelledNote{0, 0}}},
      {"c#/db", KeyChoice{2, std::nullopt}},
      {"C#", KeyChoice{2, SpelledNote{0, 1}}},
      {"DB", KeyChoice{2, SpelledNote{1, -1}}},
      {"bb", KeyChoice{11, SpelledNote{6, -1}}},
      {"b", KeyChoice{12, SpelledNote{6, 0}}},
      {"H", std::nullopt},
      {"Cb", std::nullopt},
      {"E#", std::nullopt},
      {"C#/", std::nullopt},
      {"Db/C#", std::nullopt},
      {"C\u266F", KeyChoice{2, SpelledNote{0, 1}}},
      {"b\u266D", KeyChoice{11, SpelledNote{6, -1}}},
      {"Dx", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(modara::parse_key(c.text), c.choice) << c.text;
}

}  // namespace
