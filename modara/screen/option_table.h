#pragma once
// The eight main-menu options: which kind of item each shows (and so its catalogue and
// heading), its print file, and which menu comes first.
#include <array>
#include <string>
#include <string_view>

#include "modara/theory/item_values.h"

namespace modara {

struct OptionRow {
  ItemKind kind;
  std::string_view print_file;
  bool key_menu_first;  // options 1-4 ask for the key first, the "by Key" options the item
  std::string_view item_menu_title;
};

inline constexpr int kOptionCount = 8;

// Row for main-menu choice 1..8.
const OptionRow& option_row(int choice);

}  // namespace modara
