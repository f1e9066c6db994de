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

}  // namespace ref
