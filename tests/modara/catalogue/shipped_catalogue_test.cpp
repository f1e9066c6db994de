// The four catalogue files that ship with the program, loaded with the real loader: every
// item must be complete in all twelve keys and well-formed for its file, and the best-known
// items must hold exactly the intervals and notes that music theory and the tunes give them.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "modara/catalogue/catalogue.h"
#include "modara/theory/notes.h"

namespace {

constexpr std::size_t kMaxNameLength = 26;  // keeps the "by Key" item menu left of column 54
constexpr std::size_t kMaxTagLength = 8;    // the visible part of the status-line tag field
constexpr int kTwoOctaves = 24;             // semitones
// More items than this under one tag and the tag no longer tells them apart.
constexpr std::size_t kMaxItemsPerTag = 5;

struct ShippedFile {
  const char* name;
  bool ascending;       // scales and chords: strictly ascending from the root, no rests
  bool ends_on_octave;  // scales run from 1 to 8
  std::size_t minimum_items;
};

constexpr ShippedFile kShippedFiles[] = {
    {"scales.dat", true, true, 110},
    {"chords.dat", true, false, 120},
    {"riffs.dat", false, false, 40},
    {"songs.dat", false, false, 40},
};

std::string data_path(const std::string& file) { return std::string(MODARA_DATA_DIR) + "/" + file; }

modara::Catalogue load(const std::string& file) {
  modara::Catalogue catalogue;
  catalogue.load(data_path(file));
  return catalogue;
}

int semitones(int degree) { return modara::degree_position(degree) - 1; }

void PrintTo(const ShippedFile& file, std::ostream* out) { *out << file.name; }

// Checks one item; a failed ASSERT ends only this item's checks.
void check_item(const modara::Catalogue& catalogue, const ShippedFile& file,
                const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_LE(name.size(), kMaxNameLength);

  const std::optional<std::string> tag = catalogue.item_tag(name);
  ASSERT_TRUE(tag.has_value()) << "no tag";
  EXPECT_FALSE(tag->empty());
  EXPECT_LE(tag->size(), kMaxTagLength);

  const std::vector<modara::Degrees> lists = catalogue.item_degrees(name);
  ASSERT_EQ(lists.size(), 1u);
  const modara::Degrees& degrees = lists.front();
  ASSERT_FALSE(degrees.empty());

  for (int degree : degrees) {
    if (degree == 0) {
      EXPECT_FALSE(file.ascending) << "a rest in a scale or chord";
      continue;
    }
    // Outside the degree table key 1 still finds the "Bad" marker, which is no note.
    EXPECT_NE(modara::degree_position(degree), modara::kNoPosition) << "degree " << degree;
    for (int key = 1; key <= modara::kKeyCount; ++key) {
      const std::optional<modara::Note> note = modara::transpose(degree, key);
      ASSERT_TRUE(note.has_value()) << "degree " << degree << " stops the item in key " << key;
      EXPECT_NE(note->name, "Bad") << "degree " << degree;
    }
  }

  if (file.ascending) {
    EXPECT_EQ(degrees.front(), 1) << "does not start on the root";
    for (std::size_t i = 1; i < degrees.size(); ++i) {
      EXPECT_LT(semitones(degrees[i - 1]), semitones(degrees[i])) << "not ascending at " << i;
    }
    EXPECT_LE(semitones(degrees.back()) - semitones(degrees.front()), kTwoOctaves);
  }
  if (file.ends_on_octave) {
    EXPECT_EQ(degrees.back(), 8) << "does not end on the octave";
  }
}

class ShippedCatalogue : public testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedCatalogue, EveryItemIsWellFormedAndCompleteInEveryKey) {
  const ShippedFile& file = GetParam();
  const modara::Catalogue catalogue = load(file.name);
  const std::vector<std::string> names = catalogue.item_names();
  EXPECT_GE(names.size(), file.minimum_items);

  std::set<std::string> seen;
  for (const std::string& name : names) {
    EXPECT_TRUE(seen.insert(name).second) << name << ": name used twice";
    check_item(catalogue, file, name);
  }
}

// A tag for a name that no item has is a typing error in the file.
TEST_P(ShippedCatalogue, EveryTagBelongsToAnItem) {
  const modara::Catalogue catalogue = load(GetParam().name);
  const std::vector<std::string> names = catalogue.item_names();
  const std::set<std::string> items(names.begin(), names.end());
  for (const platform::Fact& fact : catalogue.section().facts("str")) {
    EXPECT_TRUE(items.count(std::string(fact.fields.at(0).as_string()))) << fact.fields.at(0).as_string();
  }
}

TEST_P(ShippedCatalogue, TagsTellItemsApart) {
  const modara::Catalogue catalogue = load(GetParam().name);
  std::map<std::string, std::size_t> uses;
  for (const std::string& name : catalogue.item_names()) {
    if (const std::optional<std::string> tag = catalogue.item_tag(name)) ++uses[*tag];
  }
  for (const auto& [tag, count] : uses) EXPECT_LE(count, kMaxItemsPerTag) << tag;
}

// Two scales or chords on the same notes (a chord and its octave-wider voicing, say) are one
// item under two names. Tunes may well share their notes.
TEST(ShippedCatalogueContents, NoTwoScalesOrChordsHoldTheSameNotes) {
  for (const char* file : {"scales.dat", "chords.dat"}) {
    SCOPED_TRACE(file);
    const modara::Catalogue catalogue = load(file);
    std::map<std::set<int>, std::string> owner;
    for (const std::string& name : catalogue.item_names()) {
      const std::vector<modara::Degrees> lists = catalogue.item_degrees(name);
      std::set<int> pitch_classes;
      for (int degree : lists.front()) pitch_classes.insert(semitones(degree) % 12);
      const auto [it, fresh] = owner.emplace(pitch_classes, name);
      EXPECT_TRUE(fresh) << name << " holds the notes of " << it->second;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedCatalogue, testing::ValuesIn(kShippedFiles),
                         [](const testing::TestParamInfo<ShippedFile>& info) {
                           const std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

// Interval sets as semitones above the root, from the standard theory tables.
struct KnownItem {
  const char* file;
  const char* name;
  std::vector<int> semitones;
};

const KnownItem kKnownItems[] = {
    {"scales.dat", "Major", {0, 2, 4, 5, 7, 9, 11, 12}},
    {"scales.dat", "Dorian", {0, 2, 3, 5, 7, 9, 10, 12}},
    {"scales.dat", "Lydian", {0, 2, 4, 6, 7, 9, 11, 12}},
    {"scales.dat", "Harmonic Minor", {0, 2, 3, 5, 7, 8, 11, 12}},
    {"scales.dat", "Melodic Minor", {0, 2, 3, 5, 7, 9, 11, 12}},
    {"scales.dat", "Phrygian Dominant", {0, 1, 4, 5, 7, 8, 10, 12}},
    {"scales.dat", "Altered", {0, 1, 3, 4, 6, 8, 10, 12}},
    {"scales.dat", "Whole Tone", {0, 2, 4, 6, 8, 10, 12}},
    {"scales.dat", "Diminished Half-Whole", {0, 1, 3, 4, 6, 7, 9, 10, 12}},
    {"scales.dat", "Major Pentatonic", {0, 2, 4, 7, 9, 12}},
    {"scales.dat", "Minor Blues", {0, 3, 5, 6, 7, 10, 12}},
    {"scales.dat", "Bebop Dominant", {0, 2, 4, 5, 7, 9, 10, 11, 12}},
    {"scales.dat", "Double Harmonic Major", {0, 1, 4, 5, 7, 8, 11, 12}},
    {"scales.dat", "Hungarian Minor", {0, 2, 3, 6, 7, 8, 11, 12}},
    {"scales.dat", "Leading Whole Tone", {0, 2, 4, 6, 8, 10, 11, 12}},
    {"chords.dat", "Major", {0, 4, 7}},
    {"chords.dat", "Minor", {0, 3, 7}},
    {"chords.dat", "Dominant 7th", {0, 4, 7, 10}},
    {"chords.dat", "Major 7th", {0, 4, 7, 11}},
    {"chords.dat", "Half-Diminished 7th", {0, 3, 6, 10}},
    {"chords.dat", "Diminished 7th", {0, 3, 6, 9}},
    {"chords.dat", "Dominant 9th", {0, 4, 7, 10, 14}},
    {"chords.dat", "Dominant 7th Flat 9", {0, 4, 7, 10, 13}},
    {"chords.dat", "Dominant 7th Sharp 9", {0, 4, 7, 10, 15}},
    {"chords.dat", "Dominant 9th Sharp 11", {0, 4, 7, 10, 14, 18}},
    {"chords.dat", "Dominant 7th Flat 13", {0, 4, 7, 10, 20}},
    {"chords.dat", "Dominant 13th", {0, 4, 7, 10, 14, 21}},
    {"chords.dat", "Dominant 7th Add 13", {0, 4, 7, 10, 21}},
    {"chords.dat", "Minor 13th", {0, 3, 7, 10, 14, 21}},
    {"chords.dat", "Altered Dominant", {0, 4, 10, 13, 15, 18, 20}},
};

TEST(ShippedCatalogueContents, WellKnownItemsHoldTheirStandardIntervals) {
  for (const KnownItem& known : kKnownItems) {
    SCOPED_TRACE(std::string(known.file) + ": " + known.name);
    const modara::Catalogue catalogue = load(known.file);
    const std::vector<modara::Degrees> lists = catalogue.item_degrees(known.name);
    ASSERT_EQ(lists.size(), 1u);
    std::vector<int> found;
    for (int degree : lists.front()) found.push_back(semitones(degree));
    EXPECT_EQ(found, known.semitones);
  }
}

// Phrases of tunes as published, as semitones above the lowest note the tune may use: the
// keynote is 0, or 12 when the tune dips below it, so the heading's key is the key heard.
struct KnownPhrase {
  const char* file;
  const char* name;
  bool at_end;  // the last notes of the item, else its first
  std::vector<int> semitones;
};

const KnownPhrase kKnownPhrases[] = {
    // Brahms: "... wirst du wieder geweckt" on E C F E D C.
    {"songs.dat", "Lullaby (Wiegenlied)", true, {0, 0, 12, 9, 5, 7, 4, 0, 5, 4, 2, 0}},
    {"songs.dat", "Fur Elise", false, {19, 18, 19, 18, 19, 14, 17, 15, 12}},
    {"songs.dat", "Frere Jacques", false, {12, 14, 16, 12, 12, 14, 16, 12}},
    {"songs.dat", "Greensleeves", false, {12, 15, 17, 19, 20, 19, 17, 14, 10, 12}},
    {"songs.dat", "Happy Birthday", false, {7, 7, 9, 7, 12, 11}},
    {"riffs.dat", "Andalusian Cadence Bass", false, {12, 10, 8, 7}},
};

TEST(ShippedCatalogueContents, TunesSitOnTheKeynoteTheHeadingNames) {
  for (const KnownPhrase& known : kKnownPhrases) {
    SCOPED_TRACE(std::string(known.file) + ": " + known.name);
    const modara::Catalogue catalogue = load(known.file);
    const std::vector<modara::Degrees> lists = catalogue.item_degrees(known.name);
    ASSERT_EQ(lists.size(), 1u);
    const modara::Degrees& degrees = lists.front();
    ASSERT_GE(degrees.size(), known.semitones.size());
    const std::size_t first = known.at_end ? degrees.size() - known.semitones.size() : 0;
    std::vector<int> found;
    for (std::size_t i = first; i < first + known.semitones.size(); ++i) found.push_back(semitones(degrees[i]));
    EXPECT_EQ(found, known.semitones);
  }
}

}  // namespace
