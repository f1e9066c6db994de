/*
 * Turns an item and a key choice into display cells of note, interval and semitones, and expands
 * an absent choice into every key. The item's spelling is worked out first because the root is
 * chosen from it, and that root then fixes the intervals and the notes spelled from them.
 */
#include "modara/theory/item_in_key.h"

#include "modara/theory/notes.h"

namespace modara {

ItemInKey item_in_key(const ItemView& item, const KeyChoice& choice) {
  const DegreeView degrees = item.degrees;
  const ItemSpelling spelling(item);
  const RootChoice root = choose_root(spelling, choice);
  ItemInKey shown;
  shown.key = choice.key;
  shown.root = root.root;
  shown.instead_of = root.instead_of;
  const Intervals intervals = spelling.intervals(shown.root);
  shown.key_name = key_names()[static_cast<std::size_t>(choice.key - 1)];
  const std::vector<std::optional<SpelledNote>> notes = spell(intervals, shown.root);

  const std::size_t with_notes = degrees_with_notes(degrees, choice.key);
  // Cells stop just short of this degree; when all degrees have notes, stopped_at is left
  // untouched.
  if (with_notes < degrees.size()) shown.stopped_at = degrees[with_notes];
  for (std::size_t i = 0; i < with_notes; ++i) {
    NoteCell cell;
    cell.degree = degrees[i];
    if (cell.degree != 0) {
      const std::optional<Note> note = transpose(cell.degree, choice.key);
      // A degree outside the degree table keeps the ladder's own marker ("Bad").
      cell.note = notes[i] ? note_text(*notes[i]) : std::string(note->name);
      if (intervals[i]) {
        cell.interval = interval_text(*intervals[i]);
        cell.semitones = interval_semitones(*intervals[i]);
      }
    }
    // A rest gets a cell too, without note or interval, so cell i stays matched to degree i.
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
