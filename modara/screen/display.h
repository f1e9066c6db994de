#pragma once
// Showing one item in one key: the note names in the results window and the print file,
// the degree numbers on the formula line, and the notes played with a note sign under each.
#include <string>
#include <string_view>

#include "modara/catalogue/catalogue.h"

namespace platform {
class Platform;
}

namespace modara {

// Appends " %d " to the formula line and leaves the active window active.
void show_degree(platform::Platform& platform, int degree);
// Writes `text` and a tab to the print file on the batch channel.
void print_field(platform::Platform& platform, std::string_view text);
// Writes one degree list's note names; stops at the first degree without a note in `key`.
void write_notes(platform::Platform& platform, const Degrees& degrees, int key);
// Plays one degree list; stops at the first degree without a note in `key`.
void play_notes(platform::Platform& platform, const Degrees& degrees, int key);
// Shows, prints and plays the item `item_name` in `key`, then makes `return_window` active.
// The print file is flushed once the note names are written, before the notes play.
void show_item(platform::Platform& platform, const Catalogue& catalogue, const std::string& item_name, int key,
               int return_window);

}  // namespace modara
