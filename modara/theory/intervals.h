#pragma once
// Interval names for the degrees of a catalogue item, as musicians name them in that item:
// the same distance above the root is a b5 in one item and a #4 in another, and one item
// writes one pitch class one way only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "modara/theory/item_values.h"
#include "modara/theory/notes.h"
#include "modara/theory/spelled_note.h"

namespace modara {

struct Interval {
  int number = 1;      // 1 the root, 3 the third, 9 the ninth, 13 the thirteenth
  int alteration = 0;  // semitones against the major or perfect interval: -1 flat, +1 sharp
  friend bool operator==(const Interval&, const Interval&) = default;
};

// "1", "b3", "#4", "bb7", "13".
std::string interval_text(Interval interval);
// Semitones above the root.
int interval_semitones(Interval interval);

// The distance above the root of a degree of the degree table; nothing for a rest (0) and
// for a degree that is not in the table. A search reads it for every degree of every item,
// so the degrees the table can hold are answered from a table built at compile time.
inline constexpr int kTabledDegree = 16;
inline constexpr std::array<int, 2 * kTabledDegree + 1> kTabledPositions = [] {
  std::array<int, 2 * kTabledDegree + 1> positions{};
  for (int d = -kTabledDegree; d <= kTabledDegree; ++d) {
    positions[static_cast<std::size_t>(d + kTabledDegree)] = degree_position(d);
  }
  return positions;
}();
constexpr std::optional<int> degree_semitones(int degree) {
  if (degree < -kTabledDegree || degree > kTabledDegree || degree == 0) return std::nullopt;
  const int position = kTabledPositions[static_cast<std::size_t>(degree + kTabledDegree)];
  if (position == kNoPosition) return std::nullopt;
  return position - 1;
}

// The note `interval` above `root`, on the letter the interval's number names.
inline SpelledNote note_above(SpelledNote root, Interval interval) {
  return note_above(root, interval.number - 1, interval_semitones(interval));
}

using Intervals = std::vector<std::optional<Interval>>;

// How one item spells its pitch classes, worked out once for the item; the key then decides
// the rest. Each pitch class of the item is written on one letter above the root:
// - as the item's name or tag states it ("Sharp 5", "b9", "Augmented" in a chord), where it
//   does not also hold the natural degree;
// - in a scale of seven different notes, one letter a note, where that gives no double
//   alteration beyond the bb7 of a diminished seventh or one the name states (so a perfect
//   fifth is never a diminished sixth);
// - otherwise by its degree and what else the item holds: -5 is #4 in a scale without a 4
//   (in any other item with a 5 and no 4), -6 is #5 in a chord without a 5 and in a scale
//   with a major third and neither a 4 nor a 5, -10
//   is #9 in a chord with a major third, -12 is always #11, 6 is the bb7 of a diminished
//   seventh chord; the first degree of a pitch class decides it.
// In a key, in a riff or song, a pitch class not stated by the item that would need two
// accidentals (where its interval is not itself doubly altered) takes a letter that needs
// fewer; in a symmetric scale (one that some transposition maps onto itself, such as whole
// tone or chromatic) every such pitch class takes the plainest letter. Chords and other
// scales keep their intervals: an explicit key that would need doubles gives way to its twin.
class ItemSpelling {
 public:
  explicit ItemSpelling(const ItemView& item);

  // The interval of each degree with its root on `root`; nothing for a rest and for a
  // degree that is not in the degree table.
  Intervals intervals(SpelledNote root) const;
  // The same into `out`, which keeps its storage: a search spells many answers.
  void intervals(SpelledNote root, Intervals& out) const;
  // Whether the item has a minor third (for the key signature a root is judged by).
  bool minor() const { return minor_; }

 private:
  struct Letter {
    int number = 1;  // 1..7 above the root
    int alteration = 0;
    bool stated = false;  // by the name, the tag or the letter-a-note rule: the key keeps it
  };
  std::vector<std::optional<int>> semitones_;  // of each degree
  std::array<std::optional<Letter>, kOctaveSemitones> letters_;
  bool symmetric_ = false;
  bool melodic_ = false;  // a riff or a song: a line of notes rather than a stack of intervals
  bool minor_ = false;
};

}  // namespace modara
