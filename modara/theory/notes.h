#pragma once
// The program's musical arithmetic: the twelve keys, the degree table that places a scale
// degree (up to two octaves above the root) on the pitch ladder, the ladder with its note
// names and frequencies, and where a degree list stops having notes in a key.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modara/theory/item_values.h"

namespace modara {

inline constexpr int kKeyCount = 12;
inline constexpr int kNoteLength = 18;        // hundredths of a second
inline constexpr int kInaudibleHz = 32767;    // rests and the "Bad" marker: above the audible limit
inline constexpr int kNoPosition = 99;        // a degree that is not in the degree table

struct Note {
  std::string_view name;
  int hz;
  friend bool operator==(const Note&, const Note&) = default;
};

// "C", "C#/Db", ... "B": key k is entry k - 1.
const std::vector<std::string>& key_names();
// Position on the pitch ladder of a degree; 99 for any degree not in the table.
int degree_position(int degree);
// The note at a ladder position (1..36, and 99 for "Bad"); nothing elsewhere.
std::optional<Note> note_at(int position);
// The note of degree `degree` (not 0) in key `key` (1..12); nothing when it falls off the ladder.
std::optional<Note> transpose(int degree, int key);
// How many degrees of `degrees` are shown and played in key `key`: all of them up to the
// first one (not a rest) that has no note in that key, where showing and playing stop.
std::size_t degrees_with_notes(DegreeView degrees, int key);

}  // namespace modara
