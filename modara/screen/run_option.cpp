/*
 * Runs one option from loading its catalogue to closing its print file. The option's row fixes
 * which of the two menus, key or item, opens first, and each pair of picks goes to display, which
 * puts a heading in the print channel and on the results frame before the notes are shown. The
 * catalogue must be loaded before the names are read, and the print channel opened before display
 * writes to it.
 */
#include "modara/screen/run_option.h"

#include "modara/catalogue/catalogue_folder.h"
#include "modara/screen/application.h"
#include "modara/catalogue/item_kind.h"
#include "modara/screen/display.h"
#include "modara/theory/notes.h"
#include "modara/screen/option_table.h"
#include "modara/screen/screen_layout.h"
#include "platform/platform.h"
#include "ref/general.h"
#include "ref/status.h"

namespace modara {

namespace {

// Shows the item in the key: formula line cleared and on top, the heading into the print
// file and onto the results window's frame, then the notes.
void display(Application& app, const OptionRow& row, const std::string& item, int key) {
  platform::Platform& platform = app.platform();
  platform::WindowLayer& windows = platform.windows();
  // Read before the shifts below change the active window, so that show_item is given the one
  // active on entry.
  const int return_window = *windows.active();
  windows.shift(ref::window::kFormulaLine);
  windows.clear();
  windows.shift(ref::window::kResults);

  const std::string title = item_heading(row.kind, item, key_names()[static_cast<std::size_t>(key - 1)]);
  platform.write_format_to(platform::kBatchChannel, "\n\n%s\n", {title});
  platform.write_to(platform::kBatchChannel, kSeparator);

  windows.reframe(ref::attr::kDisplayFrame, title, platform::kCentredTitle, platform::kDoubleBorder);
  show_item(platform, app.catalogue(), item, key, return_window);
}

}  // namespace

void run_option(Application& app, int choice) {
  platform::Platform& platform = app.platform();
  const OptionRow& row = option_row(choice);
  app.catalogue().load(catalogue_file_in(app.catalogue_folder(), catalogue_file(row.kind)));
  platform.channels().open_write(platform::kBatchChannel, std::string(row.print_file));
  const ref::Items names = app.catalogue().item_names();

  const std::string item_title(row.item_menu_title);
  const std::string key_title(kKeyMenuTitle);
  ref::Longmenu first = row.key_menu_first ? app.menu(kFirstMenuColumn, kOptionMenuMaxRows, key_names(), key_title)
                                           : app.menu(kFirstMenuColumn, kOptionMenuMaxRows, names, item_title);
  while (std::optional<int> first_choice = first.next()) {
    // Built anew for each first pick; when its next() yields nothing, control returns to the first
    // menu.
    ref::Longmenu second = row.key_menu_first
                               ? app.menu(kItemMenuColumn, kOptionMenuMaxRows, names, item_title)
                               : app.menu(kKeyMenuColumn, kOptionMenuMaxRows, key_names(), key_title);
    while (std::optional<int> second_choice = second.next()) {
      // The picks swap roles with the menu order: 3 then 5 is key 3, item 5 when the key menu
      // leads, and item 3, key 5 otherwise.
      const int key = row.key_menu_first ? *first_choice : *second_choice;
      const int item = row.key_menu_first ? *second_choice : *first_choice;
      display(app, row, ref::nth_string(item, names).value_or(""), key);
    }
  }

  ref::status_refresh(platform);
  app.catalogue().clear();
  platform.channels().close(platform::kBatchChannel);
}

}  // namespace modara
