#pragma once
// Where an item's notes lie on a fretted instrument's neck: for each string, every fret from
// the open string up whose note is one of the item's, with the note as the item spells it and
// its interval name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modara/theory/item_in_key.h"
#include "modara/theory/spelled_note.h"

namespace modara {

inline constexpr int kDefaultFrets = 15;
inline constexpr int kMostFrets = 24;
inline constexpr std::size_t kMostStrings = 12;

// The instruments --fretboard knows, in the order the error lists them.
std::string_view fretboard_instruments();
// The open strings of `instrument` in standard tuning, lowest string first; nothing for an
// instrument it does not know.
std::optional<std::vector<SpelledNote>> standard_tuning(std::string_view instrument);
// Open strings written as notes between blanks ("D A D G A D"), lowest first; nothing when
// a word is not a note, or there are none or more than kMostStrings. `bad` is then the word
// that is not a note (empty for a wrong count).
std::optional<std::vector<SpelledNote>> parse_tuning(std::string_view text, std::string& bad);

struct FretMark {
  int fret = 0;
  std::string note;      // as the item spells it
  std::string interval;  // its interval name, "?" where the degree has none
  bool root = false;
};

struct FretString {
  SpelledNote open;
  std::vector<FretMark> marks;  // by fret, lowest first
};

// `tuning`'s strings, lowest first, each with the marks from fret 0 to `frets`.
std::vector<FretString> fretboard_of(const ItemInKey& shown, const std::vector<SpelledNote>& tuning, int frets);

}  // namespace modara
