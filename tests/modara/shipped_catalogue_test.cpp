// The four catalogue files that ship with the program, loaded with the real loader: every
// item must be playable in key 1, well-formed for its file, and the best-known items must
// hold exactly the intervals that music theory gives them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "modara/catalogue.h"
#include "modara/notes.h"

namespace {

constexpr std::size_t kMaxNameLength = 26;  // keeps the "by Key" item menu left of column 54
constexpr std::size_t kMaxTagLength = 8;    // the visible part of the status-line tag field
constexpr int kTwoOctaves = 24;             // semitones

struct ShippedFile {
  const char* name;
  bool ascending;       // scales and chords: strictly ascending from the root, no rests
  bool ends_on_octave;  // scales run from 1 to 8
  std::size_t minimum_items;
};

constexpr ShippedFile kShippedFiles[] = {
    {"scales.dat", true, true, 85},
    {"chords.dat", true, false, 95},
    {"riffs.dat", false, false, 30},
    {"songs.dat", false, false, 30},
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
    // Key 1 is the lowest key, so a degree without a note there has none in any key.
    // Outside the table key 1 still finds the "Bad" marker, which is no note either.
    EXPECT_NE(modara::degree_position(degree), modara::kNoPosition) << "degree " << degree;
    const std::optional<modara::Note> note = modara::transpose(degree, 1);
    ASSERT_TRUE(note.has_value()) << "degree " << degree;
    EXPECT_NE(note->name, "Bad") << "degree " << degree;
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

TEST_P(ShippedCatalogue, EveryItemIsWellFormedAndPlayableInKeyOne) {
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

}  // namespace
