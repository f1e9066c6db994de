#pragma once
// What one run of the program shares: the platform, the catalogue store, and the (empty)
// menu definitions the framework's menus consult.
#include "modara/catalogue/catalogue.h"
#include "platform/facts/fact_store.h"
#include "ref/longmenu.h"

namespace platform {
class Platform;
}

namespace modara {

class Application {
 public:
  explicit Application(platform::Platform& platform);

  platform::Platform& platform() { return platform_; }
  Catalogue& catalogue() { return catalogue_; }

  // A menu of the program: window attribute 31, frame 30, highlighted first entry, showing
  // the highlighted item's tag as the highlight moves.
  ref::Longmenu menu(int col, int max_rows, ref::Items items, std::string title);

  // Start-up, the main loop and the exit; returns the exit code.
  int run();

 private:
  platform::Platform& platform_;
  Catalogue catalogue_;
  platform::FactSection general_;
  platform::FactSection menu_definitions_;
};

}  // namespace modara
