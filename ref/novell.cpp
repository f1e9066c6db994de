#include "ref/novell.h"

#include <string>

#include "platform/platform.h"
#include "ref/general.h"

namespace ref {

void fill_window(platform::Platform& platform, char ch) {
  platform::WindowLayer& windows = platform.windows();
  const platform::WindowParams params = windows.parameters();
  const bool framed = params.frame_attr != 0;
  const int inner_height = framed ? params.height - 2 : params.height;
  const int inner_width = framed ? params.width - 2 : params.width;
  const std::string line = repeat_string(std::string(1, ch), inner_width);
  // The layer wraps only before a character past the last column, so the last one lands in
  // the bottom-right cell and nothing scrolls.
  windows.write(repeat_string(line, inner_height));
  windows.set_cursor(0, 0);
}

}  // namespace ref
