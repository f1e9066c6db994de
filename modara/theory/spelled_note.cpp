#include "modara/theory/spelled_note.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "modara/theory/ascii_case.h"

namespace modara {

namespace {

constexpr std::string_view kLetters = "CDEFGAB";
// The major scale: the semitones of the natural notes above C, and of the natural
// intervals within an octave.
constexpr std::array<int, kLetterCount> kMajorSemitones = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMostAccidentals = 2;

struct Mark {
  std::string_view text;
  int semitones;
};

// The marks after a note's letter: ASCII, their Unicode signs, and x for a double sharp.
constexpr std::array<Mark, 5> kMarks = {{
    {"#", 1},
    {"b", -1},
    {"\u266F", 1},   // sharp sign
    {"\u266D", -1},  // flat sign
    {"x", 2},
}};

// `value` brought into 0..divisor-1. Most values already lie within one divisor of that
// range, so the division is kept for the rest: spelling runs this for every note of every
// answer of a search.
int modulo(int value, int divisor) {
  if (value >= 0 && value < divisor) return value;
  if (value >= divisor && value < 2 * divisor) return value - divisor;
  if (value < 0 && value >= -divisor) return value + divisor;
  return ((value % divisor) + divisor) % divisor;
}

}  // namespace

int letter_semitones(int letter) { return kMajorSemitones[static_cast<std::size_t>(modulo(letter, kLetterCount))]; }

int natural_interval_semitones(int number) {
  // Every note of every answer of a search is spelled through this, so the numbers that
  // occur (up to three octaves) come from a table.
  constexpr int kTabled = 3 * kLetterCount + 1;
  static constexpr std::array<int, kTabled + 1> kSemitones = [] {
    std::array<int, kTabled + 1> semitones{};
    for (int n = 1; n <= kTabled; ++n) {
      semitones[static_cast<std::size_t>(n)] = kOctaveSemitones * ((n - 1) / kLetterCount) +
                                               kMajorSemitones[static_cast<std::size_t>((n - 1) % kLetterCount)];
    }
    return semitones;
  }();
  if (number >= 1 && number <= kTabled) return kSemitones[static_cast<std::size_t>(number)];
  const int steps = number - 1;
  return kOctaveSemitones * (steps / kLetterCount) + letter_semitones(steps);
}

int pitch_class(SpelledNote note) { return modulo(letter_semitones(note.letter) + note.accidental, kOctaveSemitones); }

std::string note_text(SpelledNote note) {
  std::string text;
  append_note_text(text, note);
  return text;
}

void append_note_text(std::string& out, SpelledNote note) {
  // Built in place and appended at once: a search writes every note of every answer.
  constexpr std::size_t kMostMarks = 8;
  std::array<char, kMostMarks + 1> text{};
  text[0] = kLetters[static_cast<std::size_t>(modulo(note.letter, kLetterCount))];
  const std::size_t marks = std::min<std::size_t>(static_cast<std::size_t>(std::abs(note.accidental)), kMostMarks);
  for (std::size_t i = 1; i <= marks; ++i) text[i] = note.accidental > 0 ? '#' : 'b';
  out.append(text.data(), marks + 1);
}

std::optional<SpelledNote> parse_note(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t letter = kLetters.find(ascii_upper(text[0]));
  if (letter == std::string_view::npos) return std::nullopt;
  SpelledNote note{static_cast<int>(letter), 0};
  std::string_view marks = text.substr(1);
  int sign = 0;  // sharps and flats do not mix
  while (!marks.empty()) {
    const auto mark = std::find_if(kMarks.begin(), kMarks.end(), [&](const Mark& m) { return marks.starts_with(m.text); });
    if (mark == kMarks.end()) return std::nullopt;
    const int mark_sign = mark->semitones > 0 ? 1 : -1;
    if (sign != 0 && sign != mark_sign) return std::nullopt;
    sign = mark_sign;
    note.accidental += mark->semitones;
    if (std::abs(note.accidental) > kMostAccidentals) return std::nullopt;
    marks.remove_prefix(mark->text.size());
  }
  return note;
}

SpelledNote note_above(SpelledNote root, int letter_steps, int semitones) {
  const int letter = modulo(root.letter + letter_steps, kLetterCount);
  const int wanted = modulo(pitch_class(root) + semitones, kOctaveSemitones);
  // The accidental nearest to nothing that lands on the wanted pitch: -6..+5.
  const int accidental = modulo(wanted - letter_semitones(letter) + 6, kOctaveSemitones) - 6;
  return SpelledNote{letter, accidental};
}

int accidental_count(SpelledNote note) { return std::abs(note.accidental); }

}  // namespace modara
