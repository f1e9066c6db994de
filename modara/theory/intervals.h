#pragma once
// Interval names for the degrees of a catalogue item, as musicians name them in that item:
// the same distance above the root is a b5 in one item and a #4 in another.
#include <optional>
#include <string>
#include <vector>

#include "modara/theory/item_values.h"

namespace modara {

struct Interval {
  int number = 1;      // 1 the root, 3 the third, 9 the ninth, 13 the thirteenth
  int alteration = 0;  // semitones against the major or perfect interval: -1 flat, +1 sharp
  friend bool operator==(const Interval&, const Interval&) = default;
};

// "1", "b3", "#4", "bb7", "13".
std::string interval_text(Interval interval);
// Semitones above the root.
int interval_semitones(Interval interval);

// The distance above the root of a degree of the degree table; nothing for a rest (0) and
// for a degree that is not in the table.
std::optional<int> degree_semitones(int degree);

// The interval of each degree of `degrees`, named in the item's context; nothing for a
// rest and for a degree that is not in the degree table.
//
// A scale of seven different notes takes one letter per note, so its intervals follow
// from the order of its notes (Lydian has a #4, Ultralocrian a b4 and a bb7). Every other
// item names each degree by its number and sign, and then by what else it holds: -5 is a
// #4 where the item has a 5 and no 4; -6 is a #5 in a chord without a 5; -10 is a #9 in a
// chord with a major third; -12 is always the #11; and 6 is the bb7 of a diminished
// seventh chord.
std::vector<std::optional<Interval>> intervals_in_context(DegreeView degrees, ItemKind kind);

}  // namespace modara
