#pragma once
// The program's fixed windows, attributes and texts.
#include <string_view>

#include "ref/constant.h"

namespace modara {

inline constexpr int kBackgroundWindow = ref::window::kBackground;
inline constexpr int kResultsWindow = ref::window::kResults;
inline constexpr int kFormulaWindow = ref::window::kFormulaLine;

inline constexpr int kBackgroundAttr = ref::attr::kBackground;
inline constexpr int kBackgroundFrame = ref::attr::kBackgroundFrame;
inline constexpr int kResultsAttr = ref::attr::kResults;
inline constexpr int kResultsFrame = ref::attr::kResultsFrame;
inline constexpr int kDisplayFrame = 10;  // light green on black: the results frame once an item is shown
inline constexpr int kFormulaAttr = ref::attr::kStatusLine;  // black on cyan, like the status line
inline constexpr int kStatusAttr = ref::attr::kStatusLine;
inline constexpr int kMenuAttr = ref::attr::kMenu;
inline constexpr int kMenuFrame = ref::attr::kMenuFrame;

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
