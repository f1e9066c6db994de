#pragma once
// A headless platform with the framework's fact sections, and helpers to type keys and to
// read a menu back off the virtual screen.
#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "platform/platform.h"
#include "ref/longmenu.h"
#include "ref/tdoms.h"

namespace testing_support {

// PC scan codes of the extended keys the tests type.
namespace scan {
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kEnd = 79, kDown = 80, kPgDn = 81;
inline constexpr std::uint8_t kF1 = 59, kF5 = 63, kF6 = 64, kF10 = 68;
}  // namespace scan

inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kCtrlZ = 26;

struct HeadlessScreen {
  explicit HeadlessScreen(platform::ScreenSize size = {}) : platform(devices.devices(), {}, size) {}

  platform::HeadlessDevices devices;
  platform::Platform platform;
  platform::FactSection general = ref::make_general_store();
  platform::FactSection menus = ref::make_menu_definitions();

  ref::MenuDefinitions definitions() { return {general, menus}; }
  platform::ScriptedKeyboard& keys() { return devices.keyboard; }
  void press(std::uint8_t scan) { devices.keyboard.push_extended(scan); }
  void type(std::string_view text) { devices.keyboard.push_text(text); }
};

// What the active (menu) window shows: its item lines with trailing blanks removed, and
// the lines drawn in `highlight`.
struct MenuView {
  std::vector<std::string> lines;
  std::vector<int> highlighted;
};

inline MenuView view_active_window(const platform::Platform& p, int highlight) {
  const platform::Rectangle in = p.windows().interior();
  MenuView view;
  for (int line = 0; line < in.size.rows; ++line) {
    const int row = in.origin.row + line;
    std::string text = p.screen().text(row, in.origin.col, in.size.cols);
    text.erase(text.find_last_not_of(' ') + 1);
    view.lines.push_back(text);
    bool lit = true;
    for (int c = 0; c < in.size.cols; ++c) {
      lit = lit && p.screen().at(row, in.origin.col + c).attr == highlight;
    }
    if (lit) view.highlighted.push_back(line);
  }
  return view;
}

inline const std::vector<std::string>& main_menu_items() {
  static const std::vector<std::string> items{"Scales",        "Chords",        "Riffs",        "Songs",
                                              "Scales by Key", "Chords by Key", "Riffs by Key", "Songs by Key"};
  return items;
}

inline ref::MenuSpec main_menu_spec() { return {1, 1, 13, 31, 30, main_menu_items(), " Choose Option ", 0}; }

}  // namespace testing_support
