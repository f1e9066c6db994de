#include "ref/novell.h"

#include <string>

#include "platform/platform.h"
#include "ref/general.h"

namespace ref {

void fill_window(platform::Platform& platform, char ch) {
  platform::WindowLayer& windows = platform.windows();
  const platform::ScreenSize inner = windows.interior().size;
  const std::string line = repeat_string(std::string(1, ch), inner.cols);
  // The layer wraps only before a character past the last column, so the last one lands in
  // the bottom-right cell and nothing scrolls.
  windows.write(repeat_string(line, inner.rows));
  windows.set_cursor(0, 0);
}

}  // namespace ref
