/*
 * Works out where an item's notes fall on each string of a fretted neck. The item is first reduced
 * to one spelling per pitch class, and each string then looks its frets up in that table, so a
 * pitch is spelled alike on every string. Named and typed tunings go through the same parser and
 * obey the same limit on strings.
 */
#include "modara/cli/fretboard.h"

#include <array>

namespace modara {

namespace {

struct InstrumentTuning {
  std::string_view name;
  std::string_view open_strings;  // lowest first
};

constexpr std::array<InstrumentTuning, 4> kInstruments = {{
    {"guitar", "E A D G B E"},
    {"bass", "E A D G"},
    {"ukulele", "G C E A"},  // re-entrant: its G lies above the C
    {"mandolin", "G D A E"},
}};

// The first spelling of each pitch class in the item, with its interval: the root's "1"
// before the octave's "8".
struct PitchSpelling {
  std::optional<FretMark> of[kOctaveSemitones];
};

PitchSpelling spellings(const ItemInKey& shown) {
  PitchSpelling found;
  const int root = pitch_class(shown.root);
  for (const NoteCell& cell : shown.cells) {
    if (!cell.note || !cell.semitones) continue;
    // A root of pitch class 9 with an interval of 4 semitones gives 13, which folds to slot 1.
    std::optional<FretMark>& slot = found.of[(root + *cell.semitones) % kOctaveSemitones];
    // Fret 0 is a placeholder until fretboard_of sets the real one. An interval of 12 semitones
    // counts as the root too, as 12 % 12 is 0.
    if (!slot) slot = FretMark{0, *cell.note, cell.interval.value_or("?"), *cell.semitones % kOctaveSemitones == 0};
  }
  return found;
}

}  // namespace

std::string_view fretboard_instruments() { return "guitar, bass, ukulele or mandolin"; }

std::optional<std::vector<SpelledNote>> standard_tuning(std::string_view instrument) {
  for (const InstrumentTuning& row : kInstruments) {
    std::string ignored;
    if (row.name == instrument) return parse_tuning(row.open_strings, ignored);
  }
  return std::nullopt;
}

std::optional<std::vector<SpelledNote>> parse_tuning(std::string_view text, std::string& bad) {
  std::vector<SpelledNote> strings;
  bad.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // The last word has no blank after it, so find returns npos and the minimum turns that into
    // the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    const std::optional<SpelledNote> note = parse_note(word);
    if (!note) {
      bad = std::string(word);
      return std::nullopt;
    }
    strings.push_back(*note);
    at = end;
  }
  // Reached only when every word was a note, so `bad` is still empty.
  if (strings.empty() || strings.size() > kMostStrings) return std::nullopt;
  return strings;
}

std::vector<FretString> fretboard_of(const ItemInKey& shown, const std::vector<SpelledNote>& tuning, int frets) {
  const PitchSpelling spelled = spellings(shown);
  std::vector<FretString> strings;
  for (const SpelledNote& open : tuning) {
    FretString string{open, {}};
    for (int fret = 0; fret <= frets; ++fret) {
      // Pitch class 4 at fret 8 gives 12, so slot 0.
      if (const std::optional<FretMark>& mark = spelled.of[(pitch_class(open) + fret) % kOctaveSemitones]) {
        string.marks.push_back(*mark);
        // Only the copy gets the fret; the table's entry is used again an octave up.
        string.marks.back().fret = fret;
      }
    }
    strings.push_back(std::move(string));
  }
  return strings;
}

}  // namespace modara
