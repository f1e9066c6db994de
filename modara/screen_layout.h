#pragma once
// The program's fixed windows, attributes and texts.
#include <string_view>

namespace modara {

inline constexpr int kBackgroundWindow = 1;
inline constexpr int kResultsWindow = 8;
inline constexpr int kFormulaWindow = 20;

inline constexpr int kBackgroundAttr = 19;   // cyan on blue
inline constexpr int kBackgroundFrame = 31;  // bright white on blue
inline constexpr int kResultsAttr = 10;      // light green on black
inline constexpr int kResultsFrame = 14;     // yellow on black
inline constexpr int kDisplayFrame = 10;     // the results frame once an item is shown
inline constexpr int kFormulaAttr = 48;      // black on cyan
inline constexpr int kStatusAttr = 48;
inline constexpr int kMenuAttr = 31;         // white on blue
inline constexpr int kMenuFrame = 30;        // yellow on blue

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
