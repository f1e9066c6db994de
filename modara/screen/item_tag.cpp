/*
 * Finds the highlighted entry's tag in the catalogue and writes it at the status line's right end,
 * touching the screen only once every lookup has succeeded.
 */
#include "modara/screen/item_tag.h"

#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/general.h"

namespace modara {

namespace {

constexpr int kTagFieldWidth = 10;
constexpr std::string_view kTagBar = "\xB3 ";  // a vertical bar and a blank

}  // namespace

void show_item_tag(platform::Platform& platform, const Catalogue& catalogue, int index,
                   const std::vector<std::string>& items) {
  if (index < 0) return;
  // nth_string counts from 1, so index 0 asks for string 1.
  const std::optional<std::string> item = ref::nth_string(index + 1, items);
  if (!item) return;
  const std::optional<std::string> tag = catalogue.item_tag(*item);
  if (!tag) return;

  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  const platform::ScreenSize screen = windows.screen_size();
  windows.shift(ref::window::kStatusLine);
  // With 80 columns the field starts at column 70, and the bar and blank leave 8 for the tag.
  windows.field(0, screen.cols - kTagFieldWidth, kTagFieldWidth, std::string(kTagBar) + *tag);
  if (caller) windows.shift(*caller);
}

}  // namespace modara
