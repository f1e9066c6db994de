#pragma once
// Spelling an item's notes in a key: each note on the letter its interval names, and the
// key itself from the name the user gave, or from whichever of its names needs the fewer
// accidentals.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "modara/theory/intervals.h"
#include "modara/theory/spelled_note.h"

namespace modara {

// A key as the command line gives it: its number (1..12) and, when the user named one side
// of "C#/Db", the spelling asked for.
struct KeyChoice {
  int key = 1;
  std::optional<SpelledNote> root;
  friend bool operator==(const KeyChoice&, const KeyChoice&) = default;
};

// One of the twelve key names in any case ("c#/db"), or one side of it ("C#", "db").
std::optional<KeyChoice> parse_key(std::string_view text);
// The names key `key` may be spelled from, in the order of its key name: C# then Db.
const std::vector<SpelledNote>& key_spellings(int key);
// The key (1..12) whose root has pitch class `pitch` (0..11 above C).
int key_of_pitch(int pitch);

// The note of each interval above `root`; nothing where there is no interval.
std::vector<std::optional<SpelledNote>> spell(const std::vector<std::optional<Interval>>& intervals, SpelledNote root);
// How plainly `root` writes these intervals, fewer first: the accidentals of the notes, then
// on a tie those of the key signature: of the major key on the root, or of the minor key
// when the item has a minor third (so Db7 rather than C#7, but G# minor rather than Ab minor).
std::pair<int, int> plainness(const std::vector<std::optional<Interval>>& intervals, SpelledNote root);
// The plainest spelling of `key` for this item; the first of its names on a tie.
SpelledNote plainest_root(const ItemSpelling& spelling, int key);

struct RootChoice {
  SpelledNote root;
  // The spelling the user asked for, when the item is spelled from its twin instead.
  std::optional<SpelledNote> instead_of;
  friend bool operator==(const RootChoice&, const RootChoice&) = default;
};
// The root the user asked for, else the plainest one. A root asked for that would write
// more triple accidentals than its twin, or more double accidentals than a twin that is
// also plainer (C# harmonic minor for Db, but G# minor keeps its F##), gives way to the
// twin.
RootChoice choose_root(const ItemSpelling& spelling, const KeyChoice& choice);

}  // namespace modara
