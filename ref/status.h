#pragma once
// The status line: a one-row hint bar, window 83, on the bottom screen row. Neither
// operation changes which window is active for the caller.
#include <string_view>

namespace platform {
class Platform;
}

namespace ref {

// Opens a further window 83 across the last screen row in `attr` and writes `text` there,
// padded or cut to the screen width. Earlier status lines stay open beneath it.
void status_line(platform::Platform& platform, int attr, std::string_view text);

// Brings the newest window 83 back to the top (error 1203 when none is open).
void status_refresh(platform::Platform& platform);

// What a status row shows: `text` from column 0, padded or cut to the screen width, and,
// when `label_width` is not 0, `label` padded or cut to that width at the row's right end.
struct StatusRow {
  int number = 0;  // the window number
  int attr = 0;
  std::string_view text;
  std::string_view label;
  int label_width = 0;
};

// The drawing that the status line and the named status line share: opens a further
// window `row.number` without a frame across the last screen row, writes the row, and gives
// the caller's window back.
void draw_status_row(platform::Platform& platform, const StatusRow& row);

}  // namespace ref
