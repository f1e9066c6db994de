/*
 * Builds the list of types a quiz round can ask about. Intervals come from a fixed table in which
 * each row carries its first level; chords and scales come from the loaded catalogue, narrowed by
 * lists of common names. The small tables at the top also translate kinds and levels to the words
 * used in menus and the history file.
 */
#include "modara/quiz/quiz_catalogue.h"

#include <algorithm>
#include <array>

namespace modara::quiz {

namespace {

struct KindRow {
  QuizKind kind;
  std::string_view word;
  std::string_view title;
};

// The rows must stay in the order of QuizKind, because kind_word and kind_title use the enum value
// as the index.
constexpr std::array<KindRow, 3> kKinds = {{
    {QuizKind::Intervals, "interval", "Intervals"},
    {QuizKind::Chords, "chord", "Chords"},
    {QuizKind::Scales, "scale", "Scales"},
}};

constexpr std::array<std::string_view, kLevelCount> kLevels = {"Common", "More", "All"};

struct IntervalRow {
  int degree;
  std::string_view name;
  int level;  // the first level that asks it
};

// Every degree of the table above the root, by the name musicians give it.
constexpr std::array<IntervalRow, 24> kIntervals = {{
    {-2, "Minor 2nd", 2},    {2, "Major 2nd", 2},      {-3, "Minor 3rd", 1},     {3, "Major 3rd", 1},
    {4, "Perfect 4th", 1},   {-5, "Tritone", 2},       {5, "Perfect 5th", 1},    {-6, "Minor 6th", 2},
    {6, "Major 6th", 2},     {-7, "Minor 7th", 2},     {7, "Major 7th", 2},      {8, "Octave", 1},
    {-9, "Minor 9th", 3},    {9, "Major 9th", 3},      {-10, "Minor 10th", 3},   {10, "Major 10th", 3},
    {11, "Perfect 11th", 3}, {-12, "Augmented 11th", 3}, {12, "Perfect 12th", 3}, {-13, "Minor 13th", 3},
    {14, "Major 13th", 3},   {-15, "Minor 14th", 3},   {15, "Major 14th", 3},    {16, "Double Octave", 3},
}};

// Compared exactly, case included, with the names in the catalogue; a name not found there is
// passed over.
constexpr std::array<std::string_view, 6> kCommonChords = {"Major", "Minor", "Diminished", "Augmented",
                                                          "Dominant 7th", "Major 7th"};
constexpr std::array<std::string_view, 6> kCommonScales = {"Major", "Natural Minor", "Harmonic Minor",
                                                          "Melodic Minor", "Major Pentatonic", "Minor Pentatonic"};
// How many types level 2 takes (the common ones, then the catalogue's first), and how many
// of the first level 1 takes when none is common.
constexpr std::size_t kMoreTypes = 24;
constexpr std::size_t kFewTypes = 4;

std::vector<QuizType> catalogue_types(const Catalogue& catalogue, ItemKind kind) {
  std::vector<QuizType> types;
  for (const ItemView& item : catalogue.items(kind)) {
    // A name given twice is one type: the first degree list, the one the program plays.
    if (std::any_of(types.begin(), types.end(), [&](const QuizType& t) { return t.name == item.name; })) continue;
    // Names, degrees and tag are copied, so the types can outlive the catalogue they came from.
    types.push_back(QuizType{std::string(item.name), Degrees(item.degrees.begin(), item.degrees.end()),
                             std::string(item.tag)});
  }
  return types;
}

// Keeps the order of the common list rather than that of the catalogue.
template <std::size_t N>
std::vector<QuizType> common_of(const std::vector<QuizType>& all, const std::array<std::string_view, N>& common) {
  std::vector<QuizType> types;
  for (std::string_view name : common) {
    auto found = std::find_if(all.begin(), all.end(), [&](const QuizType& t) { return t.name == name; });
    if (found != all.end()) types.push_back(*found);
  }
  // None of the common names is there, so the first items stand in: four of them, fewer from a
  // smaller catalogue, and an empty list from an empty one.
  if (types.empty()) types.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(kFewTypes, all.size())));
  return types;
}

}  // namespace

std::string_view kind_word(QuizKind kind) { return kKinds[static_cast<std::size_t>(kind)].word; }

std::optional<QuizKind> kind_from_word(std::string_view word) {
  // An unknown word gives nothing, which makes parse_history_line reject the line it stands in.
  for (const KindRow& row : kKinds) {
    if (row.word == word) return row.kind;
  }
  return std::nullopt;
}

std::string_view kind_title(QuizKind kind) { return kKinds[static_cast<std::size_t>(kind)].title; }

// Levels out of range are pulled to the nearest one, so 0 reads "Common" and 7 reads "All".
std::string_view level_title(int level) { return kLevels[static_cast<std::size_t>(std::clamp(level, 1, kLevelCount) - 1)]; }

std::vector<QuizType> quiz_types(QuizKind kind, int level, const Catalogue& catalogue) {
  if (kind == QuizKind::Intervals) {
    std::vector<QuizType> types;
    for (const IntervalRow& row : kIntervals) {
      // An interval is two degrees, the root and the row's own, sounded one after the other.
      // Levels add up: five rows at level 1, twelve at level 2, all 24 at level 3.
      if (row.level <= level) types.push_back(QuizType{std::string(row.name), Degrees{1, static_cast<std::int16_t>(row.degree)}, ""});
    }
    return types;
  }
  const std::vector<QuizType> all =
      catalogue_types(catalogue, kind == QuizKind::Scales ? ItemKind::Scale : ItemKind::Chord);
  // The full list keeps the catalogue's order, without the common types moved to the front.
  if (level >= kLevelCount) return all;
  // With all six common types found, level 2 has room for 18 more; when the first four stood in,
  // the loop below skips those four and adds up to 20.
  std::vector<QuizType> types = kind == QuizKind::Chords ? common_of(all, kCommonChords) : common_of(all, kCommonScales);
  if (level == 1) return types;
  // The common ones, then the catalogue's first items, up to kMoreTypes.
  for (auto item = all.begin(); item != all.end() && types.size() < kMoreTypes; ++item) {
    if (std::none_of(types.begin(), types.end(), [&](const QuizType& t) { return t.name == item->name; })) {
      types.push_back(*item);
    }
  }
  return types;
}

}  // namespace modara::quiz
