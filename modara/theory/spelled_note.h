#pragma once
// A note as musicians write it: one of the seven letters with its sharps or flats, so that
// the same key on the keyboard can be a G#, an Ab or an F##.
#include <optional>
#include <string>
#include <string_view>

namespace modara {

inline constexpr int kLetterCount = 7;
inline constexpr int kOctaveSemitones = 12;

struct SpelledNote {
  int letter = 0;      // 0..6 for C D E F G A B
  int accidental = 0;  // sharps above zero, flats below
  friend bool operator==(const SpelledNote&, const SpelledNote&) = default;
};

// Semitones above C of a letter without accidentals.
int letter_semitones(int letter);
// Semitones of the natural interval `number` (1 the unison, 3 the major third, 8 the octave,
// 13 the thirteenth): the major and perfect intervals.
int natural_interval_semitones(int number);
// 0..11 above C.
int pitch_class(SpelledNote note);
// "C", "F#", "Bb", "G##", "Ebb".
std::string note_text(SpelledNote note);
// The same, appended to `out`.
void append_note_text(std::string& out, SpelledNote note);
// A letter A to G in either case, then at most two sharps or two flats: '#' or U+266F,
// 'b' or U+266D, 'x' a double sharp: "c", "Db", "a#", "bb" (B flat), "F##", "Fx", "E\u266D".
std::optional<SpelledNote> parse_note(std::string_view text);
// The note `letter_steps` letters and `semitones` semitones above `root`, spelled on that
// letter with whatever accidentals it needs.
SpelledNote note_above(SpelledNote root, int letter_steps, int semitones);
// The number of sharps or flats the note is written with: F## counts two.
int accidental_count(SpelledNote note);

}  // namespace modara
