#pragma once
// The key signature that matches an item as it is spelled: Db major has five flats, C#
// major seven sharps, C minor three flats.
#include <optional>

#include "modara/theory/intervals.h"
#include "modara/theory/spelled_note.h"

namespace modara {

struct KeySignature {
  int fifths = 0;  // -7..7: flats below zero, sharps above
  bool minor = false;
  friend bool operator==(const KeySignature&, const KeySignature&) = default;
};

// The signature of the major key on `root`, or of the minor key when `minor`; nothing for a
// key that no signature writes (more than seven sharps or flats: G# major, Db minor).
std::optional<KeySignature> key_signature(SpelledNote root, bool minor);
// The signature of an item spelled from `root`: minor when it has a minor third and no
// major one.
std::optional<KeySignature> key_signature(const ItemSpelling& item, SpelledNote root);

}  // namespace modara
