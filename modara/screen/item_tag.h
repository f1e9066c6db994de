#pragma once
// The tag of the highlighted menu entry, shown at the right end of the status line.
#include <string>
#include <vector>

#include "modara/catalogue/catalogue.h"

namespace platform {
class Platform;
}

namespace modara {

// The menus' position hook. When the entry at 0-based `index` of `items` has a str fact in
// the catalogue, writes a bar, a blank and its tag into the last 10 columns of the status
// line (window 83), which comes to the top of the bottom row; anything else (index -1, an
// index past the list, an entry without a tag) changes nothing. The caller's window is
// active again afterwards.
void show_item_tag(platform::Platform& platform, const Catalogue& catalogue, int index,
                   const std::vector<std::string>& items);

}  // namespace modara
