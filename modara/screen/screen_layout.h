#pragma once
// The program's menu places, characters and texts. Its window numbers and attributes are
// the framework's (ref/constant.h).
#include <string_view>

#include "ref/constant.h"

namespace modara {

inline constexpr int kMainMenuMaxRows = 13;
inline constexpr int kOptionMenuMaxRows = 12;
inline constexpr int kMenuTop = 1;
inline constexpr int kMainMenuColumn = 1;
inline constexpr int kFirstMenuColumn = 24;
inline constexpr int kItemMenuColumn = 44;  // the item menu after the key menu
inline constexpr int kKeyMenuColumn = 54;   // the key menu after the item menu

inline constexpr char kShadeChar = '\xB0';
inline constexpr char kRestChar = '\x16';
inline constexpr char kNoteSign = '\x0E';

inline constexpr std::string_view kFormulaText = "Usr cursor keys to scroll, Press Esc to exit";
inline constexpr std::string_view kStatusText = "Use cursor keys to scroll, Press Esc to exit";
inline constexpr std::string_view kKeyMenuTitle = " Choose Key ";
inline constexpr std::string_view kMainMenuTitle = " Choose Option ";
inline constexpr std::string_view kSeparator =
    " ----------------------------------------------------------------------\n ";

}  // namespace modara
