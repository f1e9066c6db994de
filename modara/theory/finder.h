#pragma once
// The chord namer and scale finder: which chords are made of exactly a set of notes, and
// which scales hold all of them, in any key. Notes count as pitch classes, so the octave
// and the spelling they are given in do not matter.
#include <cstdint>
#include <vector>

#include <optional>

#include "modara/theory/commonness.h"
#include "modara/theory/item_values.h"

namespace modara {


// The pitch classes of an item with its root on C; nothing when it has no notes or a degree
// that is not in the degree table.
std::optional<PitchSet> item_pitches(DegreeView degrees);
// The number of pitch classes in a set.
int pitch_count(PitchSet set);

struct Found {
  std::size_t item;  // index in the list searched
  int root;          // pitch class of the key it is found in
  int extra;         // notes of the item that were not asked for
  int commonness;    // of the item's kind, lower for the more common
  friend bool operator==(const Found&, const Found&) = default;
};

// The items whose notes in some key are exactly `notes`: the most common chords first, and
// among equally common ones those with their root on `bass`; then in catalogue order, each
// item's keys upward from the bass.
std::vector<Found> chords_of(const std::vector<ItemView>& items, PitchSet notes, int bass);
// The items that in some key hold every note of `notes`: fewest extra notes first, among
// those the most common scales first; then in catalogue order, each item's keys upward from
// the bass.
std::vector<Found> scales_holding(const std::vector<ItemView>& items, PitchSet notes, int bass);

}  // namespace modara
