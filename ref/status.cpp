#include "ref/status.h"

#include <optional>

#include "platform/io/integer.h"
#include "platform/platform.h"
#include "ref/constant.h"

namespace ref {

namespace {

// Makes `window` active again, or the plain screen when no window was: shifting back
// raises the caller, and a caller on the bottom row (the formula line) would cover the
// status line (window `status`), which is raised once more; the caller is then made active
// without being raised over it.
void shift_back(platform::WindowLayer& windows, std::optional<int> window, int status) {
  if (!window) {
    windows.go_to_plain_screen();
    return;
  }
  windows.shift(*window);
  windows.shift(status);
  windows.go_to(*window);
}

}  // namespace

void draw_status_row(platform::Platform& platform, const StatusRow& row) {
  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  const platform::ScreenSize screen = windows.screen_size();
  windows.open(row.number, row.attr, platform::kNoFrame, "", screen.rows - 1, 0, 1, screen.cols);
  windows.field(0, 0, screen.cols, row.text);
  if (row.label_width != 0) {
    windows.field(0, platform::integer::subtract(screen.cols, row.label_width), row.label_width, row.label);
  }
  shift_back(windows, caller, row.number);
}

void status_line(platform::Platform& platform, int attr, std::string_view text) {
  draw_status_row(platform, StatusRow{window::kStatusLine, attr, text, {}, 0});
}

void status_refresh(platform::Platform& platform) {
  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  windows.shift(window::kStatusLine);
  shift_back(windows, caller, window::kStatusLine);
}

}  // namespace ref
