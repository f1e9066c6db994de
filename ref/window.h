#pragma once
// Named windows and named status lines. Their geometry, colours and texts are facts of the
// window definitions, loaded the first time a named window is needed from the file that the
// first file_def for "window" names that exists.
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen/window_layer.h"
#include "ref/master.h"
#include "ref/tdoms.h"
#include "ref/tpreds.h"

namespace platform {
class Platform;
}

namespace ref {

// --- named status lines ----------------------------------------------------------------

// The quick-key label field at the right end of a named status line.
inline constexpr int kQuickKeyLabelWidth = 10;

struct StatusDef {
  int attr = 0;
  std::string text;
  friend bool operator==(const StatusDef&, const StatusDef&) = default;
};

// The attribute and text of the first status_def named `name`; attribute 48 and the text
// "Status '<name>' is missing" when there is none. It never loads the definitions file.
StatusDef status_def_lookup(const Databases& databases, std::string_view name);
// The label of `key` after the separator ("F1", "Shift-F2", "Alt-Q", "Ctrl-X"); nothing for a
// key that has none.
std::optional<std::string> key_label(const Key& key);
// The separator (0xDD) and the label of the first quick_key_def of `name` whose key has one;
// the separator alone when none has.
std::string quick_key_label(const Databases& databases, std::string_view name);

// Draws a further named status line, window 53, on the bottom row: the text of `name`, and its
// quick-key label in the last 10 columns. The caller's window is active again afterwards.
void status_make(platform::Platform& platform, const Databases& databases, std::string_view name);
// Removes the newest named status line (if one is open) and draws the one named `name`.
void status_change(platform::Platform& platform, const Databases& databases, std::string_view name);
// Removes the newest named status line, if one is open.
void status_remove(platform::Platform& platform);

// --- named windows ---------------------------------------------------------------------

// Loads the window definitions and sets the flag "window". With no file_def for "window"
// that names an existing file it shows the program-error box instead and sets no flag. A
// malformed file is the fact loader's run-time error.
void load_window_defs(platform::Platform& platform, Databases& databases);
// The window parameters of the first window_def named `name`. An undefined name shows the
// program-error box and then ends the program with exit code 1.
platform::WindowParams window_def_lookup(platform::Platform& platform, const Databases& databases,
                                         std::string_view name);
// A size defined for 80 x 25, grown (or shrunk) by as many rows and columns as the screen
// has more (or fewer).
platform::ScreenSize screen_adjust(const platform::Platform& platform, int height, int width);

// Opens the named window on top of the others, also when one with its number is open, and
// leaves it active. Geometry the screen cannot hold is the window layer's error 1201.
void window_make(platform::Platform& platform, Databases& databases, std::string_view name);
// Brings the named window to the front, redrawn whole and active, when its number is open;
// otherwise opens it as window_make does.
void window_use(platform::Platform& platform, Databases& databases, std::string_view name);
// Removes the newest window with the named window's number, putting back the screen under
// it; nothing happens when none is open.
void window_remove(platform::Platform& platform, Databases& databases, std::string_view name);

// Gives the caller back the window that was active when it called, after an operation has
// opened and removed windows of its own: `caller` as windows.active() gave it then. Nothing
// happens when it is no longer open.
void return_to(platform::WindowLayer& windows, std::optional<int> caller);

}  // namespace ref
