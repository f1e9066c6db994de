// Every shipped scale, chord, riff and song spelled in all twelve keys and from all 17
// written key names: the right pitch for every note, no triple accidentals, one spelling a
// pitch class within an item, and every alteration the name or tag states spelled so.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modara/catalogue/catalogue.h"
#include "modara/catalogue/item_kind.h"
#include "modara/theory/notes.h"
#include "modara/theory/spelling.h"
#include "modara/theory/stated_alterations.h"

namespace {

using modara::Interval;
using modara::ItemKind;
using modara::KeyChoice;
using modara::SpelledNote;

constexpr int kOctave = 12;

int pitch_of(int semitones) { return ((semitones % kOctave) + kOctave) % kOctave; }

// The keys to spell in: each of the twelve with no spelling asked for, then each written name.
std::vector<KeyChoice> every_key_choice() {
  std::vector<KeyChoice> choices;
  for (int key = 1; key <= modara::kKeyCount; ++key) choices.push_back(KeyChoice{key, std::nullopt});
  for (int key = 1; key <= modara::kKeyCount; ++key) {
    for (SpelledNote root : modara::key_spellings(key)) choices.push_back(KeyChoice{key, root});
  }
  return choices;
}

// Each pitch class (above the root) the name or tag states, as stated: the first statement
// of a pitch class the item holds without also holding the natural degree.
std::map<int, Interval> stated_by(const modara::ItemView& item, const std::array<bool, kOctave>& held) {
  std::map<int, Interval> stated;
  for (const Interval& alteration : modara::stated_alterations(item.kind, item.name, item.tag)) {
    const int natural = modara::natural_interval_semitones(alteration.number);
    const int pitch = pitch_of(natural + alteration.alteration);
    if (!held[static_cast<std::size_t>(pitch)] || held[static_cast<std::size_t>(pitch_of(natural))]) continue;
    stated.emplace(pitch, Interval{(alteration.number - 1) % 7 + 1, alteration.alteration});
  }
  return stated;
}

TEST(ShippedSpelling, EveryItemInEveryKeyAndKeyName) {
  const std::vector<KeyChoice> choices = every_key_choice();
  ASSERT_EQ(choices.size(), 12u + 17u);
  int stated_checked = 0;
  for (ItemKind kind : {ItemKind::Scale, ItemKind::Chord, ItemKind::Riff, ItemKind::Song}) {
    modara::Catalogue catalogue;
    catalogue.load(std::string(MODARA_DATA_DIR) + "/" + std::string(modara::catalogue_file(kind)));
    const std::vector<modara::ItemView> items = catalogue.items(kind);
    ASSERT_FALSE(items.empty());
    for (const modara::ItemView& item : items) {
      std::array<bool, kOctave> held{};
      for (int degree : item.degrees) {
        if (const std::optional<int> s = modara::degree_semitones(degree)) held[static_cast<std::size_t>(pitch_of(*s))] = true;
      }
      const std::map<int, Interval> stated = stated_by(item, held);
      const modara::ItemSpelling spelling(item);
      for (const KeyChoice& choice : choices) {
        const SpelledNote root = modara::choose_root(spelling, choice).root;
        const modara::Intervals intervals = spelling.intervals(root);
        ASSERT_EQ(intervals.size(), item.degrees.size());
        std::map<int, SpelledNote> written;  // pitch class above the root -> its note
        for (std::size_t i = 0; i < intervals.size(); ++i) {
          const std::optional<int> semitones = modara::degree_semitones(item.degrees[i]);
          ASSERT_EQ(intervals[i].has_value(), semitones.has_value()) << item.name;
          if (!semitones) continue;
          const SpelledNote note = modara::note_above(root, *intervals[i]);
          const std::string where = std::string(item.name) + " in " + modara::note_text(root) + ", degree " +
                                    std::to_string(item.degrees[i]) + ": " + modara::note_text(note);
          EXPECT_EQ(modara::interval_semitones(*intervals[i]), *semitones) << where;
          EXPECT_EQ(modara::pitch_class(note), pitch_of(choice.key - 1 + *semitones)) << where;
          EXPECT_LE(modara::accidental_count(note), 2) << where;
          const int pitch = pitch_of(*semitones);
          const auto [first, inserted] = written.emplace(pitch, note);
          EXPECT_EQ(first->second, note) << where << " is also written " << modara::note_text(first->second);
          if (const auto it = stated.find(pitch); it != stated.end()) {
            ++stated_checked;
            EXPECT_EQ((intervals[i]->number - 1) % 7 + 1, it->second.number) << where << " as stated";
            EXPECT_EQ(intervals[i]->alteration, it->second.alteration) << where << " as stated";
          }
        }
      }
    }
  }
  EXPECT_GT(stated_checked, 0);
}

}  // namespace
