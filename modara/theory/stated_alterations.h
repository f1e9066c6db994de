#pragma once
// The alterations an item's name or tag states: "Sharp 5", "Flat 6", "Double Flat 7", "#4",
// "b9", "bb7", "7b5" inside a tag; and for chords and riffs the words "Augmented" (a #5),
// "Diminished" and "Half-Diminished" (a b5) and "Diminished 7th" (its bb7).
#include <string_view>
#include <vector>

#include "modara/theory/intervals.h"
#include "modara/theory/item_values.h"

namespace modara {

// What the name states, in the order it is written, then what the tag states. Alterations
// of the root ("Mystery #1" is a number, not a sharp root) are left out.
std::vector<Interval> stated_alterations(ItemKind kind, std::string_view name, std::string_view tag);

}  // namespace modara
