#include "modara/screen/display.h"

#include "modara/theory/notes.h"
#include "modara/playback/performance.h"
#include "modara/screen/screen_layout.h"
#include "platform/platform.h"

namespace modara {

namespace {

void write_cell(platform::Platform& platform, std::string_view text) {
  platform.write(text);
  platform.write("\t");
}

}  // namespace

void show_degree(platform::Platform& platform, int degree) {
  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  windows.shift(ref::window::kFormulaLine);
  platform.write_format(" %d ", {degree});
  if (caller) windows.shift(*caller);
}

void print_field(platform::Platform& platform, std::string_view text) {
  platform.write_format_to(platform::kBatchChannel, "%s\t", {text});
}

void write_notes(platform::Platform& platform, const Degrees& degrees, int key) {
  const std::size_t with_notes = degrees_with_notes(degrees, key);
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    const int degree = degrees[i];
    show_degree(platform, degree);
    if (i == with_notes) return;  // the number is on the formula line; nothing more of this list
    if (degree == 0) {
      write_cell(platform, std::string_view(&kRestChar, 1));
      print_field(platform, std::string_view(&kRestChar, 1));
      continue;
    }
    const std::optional<Note> note = transpose(degree, key);
    print_field(platform, note->name);
    write_cell(platform, note->name);
  }
}

void play_notes(platform::Platform& platform, const Degrees& degrees, int key) {
  // The sign goes up before the tone starts, so it shows as the note begins.
  perform(platform, degrees, key, first_tone_option(platform.command_tail()), [&](std::size_t i) {
    write_cell(platform, std::string_view(degrees[i] == 0 ? &kRestChar : &kNoteSign, 1));
  });
}

void show_item(platform::Platform& platform, const Catalogue& catalogue, const std::string& item_name, int key,
               int return_window) {
  platform.windows().clear();
  const std::vector<Degrees> lists = catalogue.item_degrees(item_name);
  for (const Degrees& degrees : lists) write_notes(platform, degrees, key);
  // The display's text is complete: it goes to the disk before the notes take their time,
  // so that a kill while they play, even one that cannot be caught, loses nothing shown.
  platform.channels().flush(platform::kBatchChannel);
  platform.pause(kNoteLength);
  if (!lists.empty()) {
    platform.write("\n\n");
    play_notes(platform, lists.front(), key);
  }
  platform.windows().shift(return_window);
}

}  // namespace modara
