#pragma once
// The program's musical arithmetic: the twelve keys, the degree table that places a scale
// degree (up to two octaves above the root) on the pitch ladder, the ladder with its note
// names and frequencies, and the operation that sounds one note.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Platform;
}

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
// Sounds one tone, honouring "-q", "-l" and "-s" in the command tail (read on every call).
void play_tone(platform::Platform& platform, int duration, int hz);

}  // namespace modara
