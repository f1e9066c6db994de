#pragma once
// The scrolling menu, the one selection widget of the program, and the menu definitions it
// consults for F1 and for keys it does not handle itself.
//
// A menu is resumable: the first next() opens its window (number 71) and returns the first
// choice; each later next() continues on the same page with the same line highlighted and
// returns the next choice. Esc removes the window, as the active window, and ends the menu;
// a failed key read (Ctrl-Z, or input that has ended) ends it the same way, so that no dead
// window is left behind. Menus nest by opening a further menu while one is suspended.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/facts/fact_store.h"
#include "ref/master.h"
#include "ref/tpreds.h"

namespace platform {
class Platform;
class WindowLayer;
}  // namespace platform

namespace ref {

// --- menu definitions ------------------------------------------------------------------

// The fact sections the menu definitions live in: the general store, whose `stored` fact
// "menuname" names the current menu, and the menu definitions section (menu_def,
// menu_quick_key_def, menu_action). In the product both hold no menu facts.
struct MenuDefinitions {
  platform::FactSection& general;
  platform::FactSection& menus;
};

// The help topic of the current menu.
std::optional<std::string> menu_help_topic(const MenuDefinitions& definitions);
// When the current menu has quick keys switched on and `key` is bound, appends the bound
// menu_action to `definitions.menus` and succeeds.
bool menu_quick_key(const MenuDefinitions& definitions, const Key& key);
// The help entry for a topic. No help texts are part of the system: it accepts any topic.
void help_context(std::string_view topic);

// --- the scrolling menu ----------------------------------------------------------------

// Called with the 0-based index of the highlighted item and the menu's items: once when
// the menu opens, and after every movement key and every ignored key.
using PositionHook = std::function<void(int index, const Items& items)>;

struct MenuSpec {
  int row = 0;        // wanted screen row and column of the top-left corner
  int col = 0;
  int max_rows = 1;   // most item lines shown at once, at least 1
  int attr = platform::kPlainAttr;  // attribute of the window; the highlight is its reverse
  int frame_attr = platform::kNoFrame;
  Items items;
  std::string title;  // centred in the top frame line
  int initial = 0;    // 1-based item highlighted first, clamped to the list
};

class Longmenu {
 public:
  Longmenu(platform::Platform& platform, MenuDefinitions definitions, PositionHook hook, MenuSpec setup);
  Longmenu(const Longmenu&) = delete;
  Longmenu& operator=(const Longmenu&) = delete;

  // The next 1-based choice. Nothing when the user pressed Esc, the key read failed, the
  // list is empty (nothing is drawn then), or the menu had already ended. When resumed,
  // the menu's window must be the active window again. A menu wider or taller than the
  // screen is run-time error 1201, raised before anything is drawn.
  std::optional<int> next();
  bool finished() const { return state_ == State::Finished; }

 private:
  enum class State { Unopened, Suspended, Finished };
  enum class Action { cont, esc, selection, stop };

  bool open();
  void check_fits(platform::ScreenSize size) const;
  Action handle(const Key& key);
  std::optional<Action> move(const Key& key);
  void normalise(int top, int row);
  void jump_to(int index);
  void call_hook();
  void redraw_if_moved();
  void highlight();

  int count() const { return list_length(setup_.items); }

  platform::Platform& platform_;
  platform::WindowLayer& windows_;
  MenuDefinitions definitions_;
  PositionHook hook_;
  MenuSpec setup_;
  std::optional<LetterTable> letters_;  // built when the menu opens

  State state_ = State::Unopened;
  int visible_rows_ = 0;
  int width_ = 0;
  int highlight_attr_ = 0;
  int top_ = 0;       // index of the item on the first line
  int row_ = 0;       // window line of the highlighted item
  int prev_top_ = -1; // the Top the lines were last written for
};

}  // namespace ref
