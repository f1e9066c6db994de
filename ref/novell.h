#pragma once
// The screen backdrop: the texture fill of a window.
namespace platform {
class Platform;
}

namespace ref {

// Covers the active window's interior with `ch` and puts the cursor back at its top-left.
// The cursor must stand at the top-left when it is called (as right after opening).
void fill_window(platform::Platform& platform, char ch);

}  // namespace ref
