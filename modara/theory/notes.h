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

struct DegreeEntry {
  int degree;
  int position;
};

// Degree numbers as musicians write them above the root, flattened degrees negative.
// Position - 1 is the distance above the root in semitones.
inline constexpr std::array<DegreeEntry, 25> kDegreeTable = {{
    {1, 1},   {-2, 2},   {2, 3},   {-3, 4},   {3, 5},   {4, 6},   {-5, 7},   {5, 8},  {-6, 9},
    {6, 10},  {-7, 11},  {7, 12},  {8, 13},   {-9, 14}, {9, 15},  {-10, 16}, {10, 17}, {11, 18},
    {-12, 19}, {12, 20}, {-13, 21}, {14, 22}, {-15, 23}, {15, 24}, {16, 25},
}};

// "C", "C#/Db", ... "B": key k is entry k - 1.
const std::vector<std::string>& key_names();
// Position on the pitch ladder of a degree; 99 for any degree not in the table.
constexpr int degree_position(int degree) {
  for (const DegreeEntry& e : kDegreeTable) {
    if (e.degree == degree) return e.position;
  }
  return kNoPosition;
}
// The note at a ladder position (1..36, and 99 for "Bad"); nothing elsewhere.
std::optional<Note> note_at(int position);
// The note of degree `degree` (not 0) in key `key` (1..12); nothing when it falls off the ladder.
std::optional<Note> transpose(int degree, int key);
// How many degrees of `degrees` are shown and played in key `key`: all of them up to the
// first one (not a rest) that has no note in that key, where showing and playing stop.
std::size_t degrees_with_notes(DegreeView degrees, int key);

}  // namespace modara
