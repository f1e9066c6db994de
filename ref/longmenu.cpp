#include "ref/longmenu.h"

#include <algorithm>

#include "platform/error_numbers.h"
#include "platform/platform.h"
#include "platform/run_time_error.h"
#include "ref/constant.h"
#include "ref/tdoms.h"

namespace ref {

// --- menu definitions ------------------------------------------------------------------

namespace {

constexpr std::string_view kMenuNameKey = "menuname";
constexpr std::string_view kQuickKeysKind = "quick_keys";

// The candidate names of the current menu: the text of every stored("menuname", str(S)),
// in store order.
std::vector<std::string> menu_name_candidates(const platform::FactSection& general) {
  std::vector<std::string> names;
  for (const platform::Fact& fact : general.facts(kind::kStored)) {
    if (fact.fields[0].as_string() != kMenuNameKey) continue;
    const platform::Term& value = fact.fields[1].as_term();
    if (value.functor == "str") names.push_back(value.args[0].as_string());
  }
  return names;
}

const platform::Term& control_of(const platform::Fact& menu_def) { return menu_def.fields[1].as_term(); }

}  // namespace

std::optional<std::string> menu_help_topic(const MenuDefinitions& definitions) {
  for (const std::string& name : menu_name_candidates(definitions.general)) {
    const std::optional<platform::Fact> menu = definitions.menus.find_first(kind::kMenuDef, name_is(name));
    if (menu) return control_of(*menu).args[1].as_string();
  }
  return std::nullopt;
}

bool menu_quick_key(const MenuDefinitions& definitions, const Key& key) {
  // Any menu with quick keys switched on shares the one table of bound keys, so only
  // whether such a menu is current matters.
  std::optional<platform::Fact> menu;
  for (const std::string& name : menu_name_candidates(definitions.general)) {
    menu = definitions.menus.find_first(kind::kMenuDef, [&](const platform::Fact& fact) {
      return named(fact, name) && control_of(fact).args[0].as_string() == kQuickKeysKind;
    });
    if (menu) break;
  }
  if (!menu) return false;
  const std::optional<platform::Fact> binding =
      definitions.menus.find_first(kind::kMenuQuickKeyDef, [&](const platform::Fact& fact) {
        return key_from_term(fact.fields[0].as_term()) == key;
      });
  if (!binding) return false;
  definitions.menus.add(kind::kMenuAction, {binding->fields[1].value()});
  return true;
}

void help_context(std::string_view /*topic*/) {}

// --- the scrolling menu ----------------------------------------------------------------

namespace {

constexpr int kHelpKey = 1;     // F1 asks for the menu's help topic
constexpr int kChooseKey = 10;  // F10 chooses like Enter

bool is_fkey(const Key& key, int number) { return key == Key::fkey(number); }

}  // namespace

Longmenu::Longmenu(platform::Platform& platform, MenuDefinitions definitions, PositionHook hook, MenuSpec setup)
    : platform_(platform),
      windows_(platform.windows()),
      definitions_(definitions),
      hook_(std::move(hook)),
      setup_(std::move(setup)) {}

std::optional<int> Longmenu::next() {
  if (state_ == State::Finished) return std::nullopt;
  if (state_ == State::Unopened && !open()) {
    state_ = State::Finished;
    return std::nullopt;
  }
  Action action = Action::cont;
  while (action == Action::cont) {
    redraw_if_moved();
    highlight();
    const int old_row = row_;
    const std::optional<Key> key = read_key(platform_);
    action = key ? handle(*key) : Action::esc;
    windows_.field_attr(old_row, 0, width_, setup_.attr);
  }
  if (action == Action::esc) {
    top_ = 0;
    row_ = -1;
    windows_.remove_active();
    state_ = State::Finished;
    return std::nullopt;
  }
  redraw_if_moved();
  highlight();
  state_ = State::Suspended;
  return top_ + row_ + 1;
}

bool Longmenu::open() {
  if (count() == 0) return false;
  // The initial choice is clamped to the list before any arithmetic on it.
  const int first_index = std::clamp(setup_.initial, 1, count()) - 1;
  if (hook_) hook_(first_index, setup_.items);
  width_ = max_of(static_cast<int>(setup_.title.size()) + 4, max_length(setup_.items, 0));
  visible_rows_ = min_of(count(), setup_.max_rows);
  const platform::ScreenSize size = frame_size(setup_.frame_attr, visible_rows_, width_);
  check_fits(size);
  const platform::Position at =
      fit_on_screen(windows_.screen_size(), setup_.row, setup_.col, size.rows, size.cols);
  windows_.open(platform::WindowParams{window::kMenu, setup_.attr, setup_.frame_attr, setup_.title, at.row, at.col,
                                       size.rows, size.cols, true, platform::kCentredTitle,
                                       platform::kDoubleBorder});
  highlight_attr_ = reverse_attr(setup_.attr);
  letters_.emplace(setup_.items);
  normalise(0, first_index);
  prev_top_ = -1;
  return true;
}

// The window layer would refuse such a window too, but only this menu can say which menu
// it was and what made it too big.
void Longmenu::check_fits(platform::ScreenSize size) const {
  const platform::ScreenSize screen = windows_.screen_size();
  const std::string menu = "menu \"" + setup_.title + "\": ";
  if (size.cols > screen.cols) {
    const int longest = max_length(setup_.items, 0);
    const std::string what = longest >= static_cast<int>(setup_.title.size()) + 4
                                 ? "an item of " + std::to_string(longest) + " characters"
                                 : "a title of " + std::to_string(setup_.title.size()) + " characters";
    throw platform::RunTimeError(platform::error::kBoxOffScreen,
                                 menu + what + " does not fit the " + std::to_string(screen.cols) +
                                     "-column screen");
  }
  if (size.rows > screen.rows) {
    throw platform::RunTimeError(platform::error::kBoxOffScreen,
                                 menu + std::to_string(visible_rows_) + " lines do not fit the " +
                                     std::to_string(screen.rows) + "-row screen");
  }
}

Longmenu::Action Longmenu::handle(const Key& key) {
  if (key.tag == KeyTag::esc) return Action::esc;
  if (is_fkey(key, kChooseKey)) return Action::stop;
  if (is_fkey(key, kHelpKey)) {
    if (std::optional<std::string> topic = menu_help_topic(definitions_)) {
      help_context(*topic);
      return Action::cont;
    }
  }
  if (key.tag == KeyTag::cr) return Action::selection;
  if (key.tag == KeyTag::char_) {
    if (std::optional<int> index = letters_->find(static_cast<char>(key.arg))) {
      jump_to(*index);
      return Action::selection;
    }
  }
  if (std::optional<Action> moved = move(key)) {
    call_hook();
    return *moved;
  }
  if (menu_quick_key(definitions_, key)) return Action::selection;
  call_hook();
  return Action::cont;
}

// The movement keys; nothing for any other key.
std::optional<Longmenu::Action> Longmenu::move(const Key& key) {
  const int page = visible_rows_ - 1;
  switch (key.tag) {
    case KeyTag::home:
      top_ = 0;
      row_ = 0;
      break;
    case KeyTag::end:
      top_ = count() - visible_rows_;
      row_ = visible_rows_ - 1;
      break;
    case KeyTag::up:
      normalise(top_, row_ - 1);
      break;
    case KeyTag::down:
      normalise(top_, row_ + 1);
      break;
    case KeyTag::pgup:
      normalise(top_, row_ - page);
      break;
    case KeyTag::pgdn:
      normalise(top_, row_ + page);
      break;
    default:
      return std::nullopt;
  }
  return Action::cont;
}

// Puts the wanted line `row` (which may lie outside the window) on the page, keeping the
// window full of items.
void Longmenu::normalise(int top, int row) {
  if (row >= 0 && row < visible_rows_) {
    top_ = top;
    row_ = row;
  } else if (top + row >= count()) {
    top_ = count() - visible_rows_;
    row_ = visible_rows_ - 1;
  } else if (top + row < 0) {
    top_ = 0;
    row_ = 0;
  } else if (row < 0) {
    top_ = top + row;
    row_ = 0;
  } else {
    top_ = top + row - (visible_rows_ - 1);
    row_ = visible_rows_ - 1;
  }
}

// A found item above the page goes to the first line, one below it to the last line.
void Longmenu::jump_to(int index) {
  if (index < top_) {
    top_ = index;
    row_ = 0;
  } else if (index >= top_ + visible_rows_) {
    row_ = visible_rows_ - 1;
    top_ = index - row_;
  } else {
    row_ = index - top_;
  }
}

void Longmenu::call_hook() {
  if (hook_) hook_(top_ + row_, setup_.items);
}

// Text is rewritten only when the page has moved; within a page only attributes change.
void Longmenu::redraw_if_moved() {
  if (top_ == prev_top_) return;
  windows_.scroll(top_ - prev_top_, 0);
  for (int line = 0; line < visible_rows_; ++line) {
    windows_.field(line, 0, width_, setup_.items[static_cast<std::size_t>(top_ + line)]);
  }
  prev_top_ = top_;
}

void Longmenu::highlight() {
  windows_.field_attr(row_, 0, width_, highlight_attr_);
  windows_.set_cursor(row_, 0);
}

}  // namespace ref
