/*
 * Runs the demonstrations of the tour, each a function that takes the shared Tour and returns
 * whether the tour can go on. steps() pairs these functions with their titles. Most of them go
 * through with_status, which puts up a status line, runs a body and takes the line away again. The
 * bodies work on the platform and databases held in the Tour, so windows, counters and text made
 * by one call are there for the next, and the order of calls matters. A false result, such as from
 * a key read that gives nothing, is passed up to the caller.
 */
#include "examples/framework_tour/steps.h"

#include <array>
#include <string>

#include "platform/io/format.h"
#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/general.h"
#include "ref/list.h"
#include "ref/longmenu.h"
#include "ref/message.h"
#include "ref/tpreds.h"
#include "ref/window.h"

namespace tour {

namespace {

// Which key came does not matter; false means that read_key gave no key at all, and callers stop
// on it.
bool any_key(Tour& tour) { return ref::read_key(tour.platform).has_value(); }

// Shows the step's status line for the time `body` runs; the tour menu's line shows again
// afterwards.
bool with_status(Tour& tour, std::string_view status, bool (*body)(Tour&)) {
  ref::status_make(tour.platform, tour.databases, status);
  // The result is kept until the status line is gone, so a body that stops early still has its
  // line removed. The body is a plain function pointer, so a lambda given here can capture
  // nothing.
  const bool went_on = body(tour);
  ref::status_remove(tour.platform);
  return went_on;
}

// --- named windows ---------------------------------------------------------------------

// One named-window operation and what it writes into the active window afterwards.
struct WindowStage {
  // window_make, window_use and window_remove share this signature, which lets one table drive all
  // three.
  void (*operation)(platform::Platform&, ref::Databases&, std::string_view);
  std::string_view name;
  std::string_view text;
};

// The stages depend on their order: "left" comes back to the front before "right" is removed, so
// the last text is written into "left". That window is then the only one of the two still open,
// and named_window_stages removes it after the loop.
const std::array<WindowStage, 4> kWindowStages{{
    {ref::window_make, "left", "window_make opened this\nwindow from its\nwindow_def."},
    {ref::window_make, "right",
     "A second named window.\n\nscreen_adjust makes\nwindows taller and wider\non larger screens."},
    {ref::window_use, "left", "\nwindow_use brought this\none to the front again."},
    {ref::window_remove, "right", "\nwindow_remove took the\nother one away."},
}};

bool named_window_stages(Tour& tour) {
  for (const WindowStage& stage : kWindowStages) {
    stage.operation(tour.platform, tour.databases, stage.name);
    tour.platform.write(stage.text);
    if (!any_key(tour)) return false;
  }
  ref::window_remove(tour.platform, tour.databases, "left");
  return true;
}

// --- the list --------------------------------------------------------------------------

const ref::Items& first_strings() {
  static const ref::Items strings{"Dorian", "Lydian", "Mixolydian", "Aeolian"};
  return strings;
}

// The list as list_join and list_reverse give it, in the named window "list_view". A list
// whose joined text would pass the framework's limit is not joined: a message box says so.
void show_list(Tour& tour, const ref::Items& strings) {
  platform::WindowLayer& windows = tour.platform.windows();
  ref::window_use(tour.platform, tour.databases, "list_view");
  windows.clear();
  // The limit is tested before list_join is called. The result of the message box is not used, so
  // the reversed list is shown in both cases.
  if (ref::joins_within_limit(strings)) {
    windows.write("list_join:\n" + ref::list_join(strings) + "\n\nlist_reverse:\n");
  } else {
    ref::message_box(tour.platform, tour.databases,
                     ref::Message{" List too long ", "\n The strings joined would pass the text limit,\n"
                                                     " so list_join is not called.\n"});
    windows.write("list_reverse:\n");
  }
  for (const std::string& item : ref::list_reverse(strings)) windows.write(" " + item + "\n");
}

// Edits the item `choice` in the named window "editor"; nothing when the line input fails.
// The line stops at the width a menu line can show, and Esc keeps the string as it was.
std::optional<ref::Items> edit_item(Tour& tour, const ref::Items& strings, int choice) {
  ref::status_change(tour.platform, tour.databases, "step_edit");
  ref::window_make(tour.platform, tour.databases, "editor");
  // Menu choices count from 1, so choice 1 is strings[0].
  const std::string& item = strings[static_cast<std::size_t>(choice - 1)];
  // Two columns go to the menu's frame: a screen 80 columns wide leaves 78 for the text.
  const auto menu_line = static_cast<std::size_t>(tour.platform.windows().screen_size().cols - 2);
  std::optional<ref::Items> edited = ref::list_replace(tour.platform, item, strings, {menu_line, item});
  // An empty result makes list_menu return false and so ends the whole step, unlike leaving the
  // menu, which ends it with true.
  if (!edited) return std::nullopt;
  ref::window_remove(tour.platform, tour.databases, "editor");
  ref::status_change(tour.platform, tour.databases, "step_list");
  return edited;
}

bool list_menu(Tour& tour) {
  // A copy, so edits last only for this visit and the step starts from the same four strings next
  // time.
  ref::Items strings = first_strings();
  show_list(tour, strings);
  int initial = 1;
  while (true) {
    // A new menu is built on each round because it is given the strings as they are now; initial
    // puts the highlight back on the item just edited, so after editing item 3 it opens on item 3.
    ref::Longmenu menu(tour.platform, ref::MenuDefinitions{tour.databases.general, tour.databases.menus}, nullptr,
                       ref::MenuSpec{6, 4, 10, ref::attr::kMenu, ref::attr::kMenuFrame, strings, " Strings ",
                                     initial});
    const std::optional<int> choice = menu.next();
    if (!choice) break;
    const std::optional<ref::Items> edited = edit_item(tour, strings, *choice);
    if (!edited) return false;
    strings = *edited;
    // The menu shows the edited list: its window goes and a new menu opens on the same item.
    tour.platform.windows().go_to(ref::window::kMenu);
    // remove_active closes whichever window is active, so go_to has to select the menu's window
    // first.
    tour.platform.windows().remove_active();
    show_list(tour, strings);
    initial = *choice;
  }
  ref::window_remove(tour.platform, tour.databases, "list_view");
  return true;
}

// --- general services ------------------------------------------------------------------

// Each service called once, with what it gave, one line each in the named window "services".
void write_services(Tour& tour) {
  ref::Databases& db = tour.databases;
  platform::Platform& p = tour.platform;
  ref::counter_set(db, "picks", 41);
  const double picks = ref::counter_inc(db, "picks");
  const double fresh = ref::counter_dec(db, "fresh");
  p.write(platform::format("counter_set 41, counter_inc: %\n", {picks}));
  p.write(platform::format("counter_dec on a fresh counter: %\n", {fresh}));
  // Reads "picks" again after "fresh" was counted down, to show that the two counters are
  // separate.
  p.write(platform::format("counter_get after both: %\n\n", {ref::counter_get(db, "picks")}));
  ref::text_put(db, "Dorian");
  ref::text_prepend(db, "Lydian ");
  p.write(platform::format("text_put, text_prepend, text_get:\n  \"%\"\n\n", {ref::text_get(db)}));
  // "abra" stands at offsets 0 and 7, and the two do not overlap.
  p.write(platform::format("count_substring abra in abracadabra: %\n",
                           {ref::count_substring("abracadabra", "abra")}));
  p.write(platform::format("group_thousands 1234567: %\n", {ref::group_thousands("1234567")}));
  const ref::RealParts parts = ref::real_split(3.25);
  p.write(platform::format("real_split 3.25: \"%\" and \"%\"\n", {parts.whole, parts.fraction}));
  // A negative number tells truncation from rounding down: -7 against -8. The inner format call
  // makes the number text, so both branches of the conditional give a string.
  const std::optional<double> truncated = ref::real_trunc(-7.9);
  p.write(platform::format("real_trunc -7.9: %", {truncated ? platform::format("%", {*truncated}) : "fails"}));
}

bool general_services(Tour& tour) {
  ref::window_make(tour.platform, tour.databases, "services");
  write_services(tour);
  const bool went_on = any_key(tour);
  ref::window_remove(tour.platform, tour.databases, "services");
  return went_on;
}

// --- status lines ----------------------------------------------------------------------

bool status_line_stages(Tour& tour) {
  for (const char* name : {"keys_shift", "keys_alt", "keys_ctrl", "keys_plain", "no_such_line"}) {
    // The key is read before the change, so the line put up by show_status_lines is seen first.
    // With the read after the loop, which holds the last line, a full run takes six keys.
    if (!any_key(tour)) return false;
    ref::status_change(tour.platform, tour.databases, name);
  }
  return any_key(tour);
}

}  // namespace

bool show_message_boxes(Tour& tour) {
  // The second box is shown only if the first returned true.
  return ref::message_show(tour.platform, tour.databases, "sample") &&
         ref::message_box(tour.platform, tour.databases,
                          ref::Message{" A box of our own ",
                                       "\n A message record of this program: a title and a text.\n\n"
                                       " message_box shows it until a key is pressed."});
}

bool show_information_box(Tour& tour) {
  return with_status(tour, "step_info", [](Tour& t) {
    ref::info_box(t.platform, t.databases, "info_box: a short notice\nthat closes by itself.");
    return true;
  });
}

bool show_named_windows(Tour& tour) { return with_status(tour, "step_windows", named_window_stages); }

// edit_item puts "step_list" back by name after an edit, so the two names must stay the same.
bool edit_a_list(Tour& tour) { return with_status(tour, "step_list", list_menu); }

bool show_memory_report(Tour& tour) { return ref::memory_report(tour.platform, tour.databases); }

bool show_general_services(Tour& tour) { return with_status(tour, "step_services", general_services); }

bool show_status_lines(Tour& tour) { return with_status(tour, "keys_f", status_line_stages); }

const std::vector<Step>& steps() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Step> all{
      {"Message box", show_message_boxes},       {"Information box", show_information_box},
      {"Named windows", show_named_windows},     {"Edit a list", edit_a_list},
      {"Memory report", show_memory_report},     {"General services", show_general_services},
      {"Status lines", show_status_lines},
  };
  return all;
}

}  // namespace tour
