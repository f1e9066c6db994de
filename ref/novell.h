#pragma once
// The screen backdrop: the texture fill of a window, and the title box across the top.
#include <string_view>

#include "ref/tdoms.h"

namespace platform {
class Platform;
}

namespace ref {

// Covers the active window's interior with `ch` and puts the cursor back at its top-left.
// The cursor must stand at the top-left when it is called (as right after opening).
void fill_window(platform::Platform& platform, char ch);

// Shows the banner of the first titlebox_def named `name` (or the program's default title
// in black on cyan) as window 2 across the top of the screen, as many rows high as its text has lines
// plus the frame, replacing an earlier title box. Window 2 is active afterwards.
void title_box(platform::Platform& platform, const Databases& databases, std::string_view name);

}  // namespace ref
