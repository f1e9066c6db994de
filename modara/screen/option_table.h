#pragma once
// The eight main-menu options: which catalogue and print file each uses, which menu comes
// first, and how its display heading is worded.
#include <array>
#include <string>
#include <string_view>

namespace modara {

enum class HeadingOrder { ItemThenKey, KeyThenItem };

struct OptionRow {
  std::string_view catalogue_file;
  std::string_view print_file;
  bool key_menu_first;  // options 1-4 ask for the key first, the "by Key" options the item
  std::string_view item_menu_title;
  std::string_view heading_format;
  HeadingOrder heading_order;
};

inline constexpr int kOptionCount = 8;

// Row for main-menu choice 1..8.
const OptionRow& option_row(int choice);
// The row's display heading for `item` in the key named `key`.
std::string option_heading(const OptionRow& row, const std::string& item, const std::string& key);

}  // namespace modara
