#pragma once
// Finding the item a musician types: an exact name; else an exact tag or alias; else a chord
// symbol with a root ("Cmaj7", "F#m7b5", "Bb13"), whose root becomes the key; else the one
// name it starts. Case is ignored, except that a tag or alias written exactly as typed comes
// before one that differs in case ("M7" and "m7").
#include <optional>
#include <string_view>

#include "modara/catalogue/catalogue.h"
#include "modara/catalogue/name_match.h"
#include "modara/theory/spelling.h"

namespace modara {

struct ItemLookup {
  NameMatch match;
  std::optional<KeyChoice> key;  // the root of a chord symbol
  std::string symbol_root;       // that root as typed
};

// `query` is UTF-8; the catalogue holds the items of `kind`.
ItemLookup look_up_item(std::string_view query, ItemKind kind, const Catalogue& catalogue);

}  // namespace modara
