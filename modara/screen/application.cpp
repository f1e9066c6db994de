/*
 * Sets up the screen, then hands each main-menu choice to run_option until the menu returns
 * nothing, and finally closes the print channel and the windows. The run's options work on this
 * one object, so they share its platform and catalogue. Windows open from back to front: the
 * full-screen background first, then the results window and the formula line over it.
 */
#include "modara/screen/application.h"

#include <utility>

#include "modara/product_identity.h"
#include "modara/screen/item_tag.h"
#include "modara/screen/run_option.h"
#include "modara/screen/screen_layout.h"
#include "platform/platform.h"
#include "ref/copyrite.h"
#include "ref/novell.h"
#include "ref/status.h"
#include "ref/tdoms.h"

namespace modara {

namespace {

const ref::Items& main_menu_entries() {
  // run_option receives a number rather than the entry's text, so reordering these strings changes
  // what each entry starts.
  static const ref::Items entries = {"Scales",        "Chords",        "Riffs",         "Songs",
                                     "Scales by Key", "Chords by Key", "Riffs by Key",  "Songs by Key"};
  return entries;
}

}  // namespace

Application::Application(platform::Platform& platform, std::string catalogue_folder, std::string notice)
    : platform_(platform),
      catalogue_folder_(std::move(catalogue_folder)),
      general_(ref::make_general_store()),
      menu_definitions_(ref::make_menu_definitions()),
      notice_(std::move(notice)) {}

ref::Longmenu Application::menu(int col, int max_rows, ref::Items items, std::string title) {
  // The hook captures this object, so the Application must outlive every menu it makes.
  auto hook = [this](int index, const ref::Items& shown) { show_item_tag(platform_, catalogue_, index, shown); };
  return ref::Longmenu(platform_, ref::MenuDefinitions{general_, menu_definitions_}, hook,
                       ref::MenuSpec{kMenuTop, col, max_rows, ref::attr::kMenu, ref::attr::kMenuFrame, std::move(items),
                                     std::move(title), 0});
}

int Application::run() {
  platform::WindowLayer& windows = platform_.windows();

  ref::product_box(platform_, kModaraIdentity);
  windows.open(platform::WindowParams{ref::window::kBackground, ref::attr::kBackground, ref::attr::kBackgroundFrame,
                                      " Modara ", 0, 0, 24, 80, true, platform::kCentredTitle,
                                      platform::kDoubleBorder});
  // The call names no window, so it has to come before the results window opens, while the
  // background is the active one.
  ref::fill_window(platform_, kShadeChar);
  windows.open(ref::window::kResults, ref::attr::kResults, ref::attr::kResultsFrame, " Results", 16, 1, 7, 78);
  windows.open(ref::window::kFormulaLine, ref::attr::kFormulaLine, platform::kNoFrame, "", 24, 0, 1, 80);
  platform_.write(kFormulaText);
  ref::status_line(platform_, ref::attr::kStatusLine, notice_.empty() ? std::string(kStatusText) : notice_);

  ref::Longmenu main_menu = menu(kMainMenuColumn, kMainMenuMaxRows, main_menu_entries(), std::string(kMainMenuTitle));
  while (std::optional<int> choice = main_menu.next()) run_option(*this, *choice);

  // Options write note names to this channel through print_field, so it closes only after the loop
  // has ended.
  platform_.channels().close(platform::kBatchChannel);
  windows.remove_all();
  platform_.present();
  return 0;
}

}  // namespace modara
