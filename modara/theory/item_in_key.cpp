#include "modara/theory/item_in_key.h"

#include "modara/theory/notes.h"

namespace modara {

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

ItemInKey item_in_key(ItemKind kind, const std::string& name, const Degrees& degrees, const KeyChoice& choice) {
  const std::vector<std::optional<Interval>> intervals = intervals_in_context(degrees, kind);
  ItemInKey shown;
  shown.key = choice.key;
  shown.root = root_for(choice, intervals);
  shown.key_name = key_names()[static_cast<std::size_t>(choice.key - 1)];
  shown.heading = trimmed(option_heading(kind_option(kind), name, shown.key_name));
  const std::vector<std::optional<SpelledNote>> notes = spell(intervals, shown.root);

  for (std::size_t i = 0; i < degrees.size(); ++i) {
    NoteCell cell;
    cell.degree = degrees[i];
    if (cell.degree != 0) {
      const std::optional<Note> note = transpose(cell.degree, choice.key);
      if (!note) {
        shown.stopped_at = cell.degree;
        break;
      }
      // A degree outside the degree table keeps the ladder's own marker ("Bad").
      cell.note = notes[i] ? note_text(*notes[i]) : std::string(note->name);
      if (intervals[i]) {
        cell.interval = interval_text(*intervals[i]);
        cell.semitones = interval_semitones(*intervals[i]);
      }
    }
    shown.cells.push_back(std::move(cell));
  }
  return shown;
}

std::vector<KeyChoice> chosen_keys(const std::optional<KeyChoice>& choice) {
  if (choice) return {*choice};
  std::vector<KeyChoice> keys;
  for (int key = 1; key <= kKeyCount; ++key) keys.push_back(KeyChoice{key, std::nullopt});
  return keys;
}

}  // namespace modara
