#pragma once
// One catalogue item worked out in one key for the command line: for each degree its
// spelled note and interval name.
#include <optional>
#include <string>
#include <vector>

#include "modara/theory/item_values.h"
#include "modara/theory/spelling.h"

namespace modara {

struct NoteCell {
  int degree = 0;
  std::optional<std::string> note;      // nothing for a rest
  std::optional<std::string> interval;  // nothing for a rest and for a degree not in the table
  std::optional<int> semitones;         // above the root, for the keyboard picture
};

struct ItemInKey {
  int key = 1;
  SpelledNote root;
  std::optional<SpelledNote> instead_of;  // the root asked for, when spelled from its twin
  std::string key_name;  // "C#/Db", as the key menu lists it
  // The degrees up to the first one without a note in this key, as the full-screen program
  // shows them.
  std::vector<NoteCell> cells;
  std::optional<int> stopped_at;  // that degree, when there is one
};

ItemInKey item_in_key(const ItemView& item, const KeyChoice& choice);

// The keys an optional key choice stands for: that one, or all twelve.
std::vector<KeyChoice> chosen_keys(const std::optional<KeyChoice>& choice);

}  // namespace modara
