#include "modara/theory/notes.h"

#include <array>

namespace modara {

namespace {

// The pitch ladder: three chromatic octaves from the C above middle C. Positions 1 to 25
// carry the table's own frequencies, not computed ones. Positions 26 to 36 continue the
// same equal-tempered series (A at 880 Hz on position 10), rounded to whole hertz, so that
// every degree of the degree table has a note even in the highest key.
constexpr std::array<Note, 36> kLadder = {{
    {"C", 523},     {"C#/Db", 555},  {"D", 587},     {"D#/Eb", 623}, {"E", 659},
    {"F", 698},     {"F#/Gb", 741},  {"G", 783},     {"G#/Ab", 832}, {"A", 880},
    {"A#/Bb", 934}, {"B", 987},      {"C", 1046},    {"C#/Db", 1110}, {"D", 1174},
    {"D#/Eb", 1246}, {"E", 1318},    {"F", 1396},    {"F#/Gb", 1482}, {"G", 1568},
    {"G#/Ab", 1664}, {"A", 1760},    {"A#/Bb", 1868}, {"B", 1975},   {"C", 2093},
    {"C#/Db", 2217}, {"D", 2349},    {"D#/Eb", 2489}, {"E", 2637},   {"F", 2794},
    {"F#/Gb", 2960}, {"G", 3136},    {"G#/Ab", 3322}, {"A", 3520},   {"A#/Bb", 3729},
    {"B", 3951},
}};

constexpr Note kBadNote{"Bad", kInaudibleHz};

}  // namespace

const std::vector<std::string>& key_names() {
  static const std::vector<std::string> names = {"C", "C#/Db", "D", "D#/Eb", "E", "F",
                                                 "F#/Gb", "G", "G#/Ab", "A", "A#/Bb", "B"};
  return names;
}

std::optional<Note> note_at(int position) {
  if (position >= 1 && position <= static_cast<int>(kLadder.size())) {
    return kLadder[static_cast<std::size_t>(position - 1)];
  }
  if (position == kNoPosition) return kBadNote;
  return std::nullopt;
}

std::optional<Note> transpose(int degree, int key) { return note_at(degree_position(degree) + key - 1); }

std::size_t degrees_with_notes(DegreeView degrees, int key) {
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (degrees[i] != 0 && !transpose(degrees[i], key)) return i;
  }
  return degrees.size();
}

}  // namespace modara
