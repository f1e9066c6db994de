#pragma once
// Other names musicians give catalogue items: modal names, chord symbols and their signs.
#include <span>
#include <string_view>

#include "modara/theory/item_values.h"

namespace modara {

struct Alias {
  ItemKind kind;
  std::string_view alias;  // UTF-8, matched as written first, then ignoring ASCII case
  std::string_view name;   // the catalogue's name it stands for
};

// The shipped table; an alias of a name the catalogue does not hold finds nothing.
std::span<const Alias> aliases();

}  // namespace modara
