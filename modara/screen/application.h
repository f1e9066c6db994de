#pragma once
// What one run of the program shares: the platform, the catalogue store, and the (empty)
// menu definitions the framework's menus consult.
#include <string>

#include "modara/catalogue/catalogue.h"
#include "platform/facts/fact_store.h"
#include "ref/longmenu.h"

namespace platform {
class Platform;
}

namespace modara {

class Application {
 public:
  // The catalogues are read from `catalogue_folder` (empty: the current folder); the print
  // files are always written in the current folder. `notice`, when not empty, stands on the
  // status line in place of the usual hint until something else is shown there.
  explicit Application(platform::Platform& platform, std::string catalogue_folder = {},
                       std::string notice = {});

  platform::Platform& platform() { return platform_; }
  Catalogue& catalogue() { return catalogue_; }
  const std::string& catalogue_folder() const { return catalogue_folder_; }

  // A menu of the program: window attribute 31, frame 30, highlighted first entry, showing
  // the highlighted item's tag as the highlight moves.
  ref::Longmenu menu(int col, int max_rows, ref::Items items, std::string title);

  // Start-up, the main loop and the exit; returns the exit code.
  int run();

 private:
  platform::Platform& platform_;
  std::string catalogue_folder_;
  Catalogue catalogue_;
  platform::FactSection general_;
  platform::FactSection menu_definitions_;
  std::string notice_;
};

}  // namespace modara
