/*
 * Turns key names into spelled roots and picks the root that writes an item's notes most plainly.
 * parse_key leaves the root empty for a full two-sided name, and choose_root then hands the
 * decision to plainest_root; a side named by the user is kept unless its twin clearly writes the
 * item better. Both weigh the candidates from key_spellings by counting the accidentals of the
 * notes each would give. The lookup tables are local statics built on first use, key_of_pitch's
 * from key_spellings and that one from key_names.
 */
#include "modara/theory/spelling.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

#include "modara/theory/ascii_case.h"
#include "modara/theory/notes.h"

namespace modara {

namespace {

// The sides of a key name: "C#/Db" gives "C#" and "Db", "D" gives "D".
std::vector<std::string_view> name_sides(std::string_view name) {
  // The sides are views into the caller's text, so that text must outlive them.
  std::vector<std::string_view> sides;
  while (true) {
    const std::size_t slash = name.find('/');
    sides.push_back(name.substr(0, slash));
    if (slash == std::string_view::npos) return sides;
    name.remove_prefix(slash + 1);
  }
}

// The alterations of the major and the natural minor scale, degree by degree.
constexpr std::array<int, kLetterCount> kMajorScale = {0, 0, 0, 0, 0, 0, 0};
// The third, sixth and seventh are a semitone flat.
constexpr std::array<int, kLetterCount> kMinorScale = {0, 0, -1, 0, 0, -1, -1};

bool holds_minor_third(const std::vector<std::optional<Interval>>& intervals) {
  for (const std::optional<Interval>& interval : intervals) {
    // The remainder lets a tenth count as a third: 10 % 7 is 3.
    if (interval && interval->number % kLetterCount == 3 && interval->alteration == -1) return true;
  }
  return false;
}

int accidentals(const std::vector<std::optional<Interval>>& intervals, SpelledNote root) {
  int count = 0;
  for (const std::optional<Interval>& interval : intervals) {
    // Rests add nothing, and a note that occurs twice counts twice.
    if (interval) count += accidental_count(note_above(root, *interval));
  }
  return count;
}

int scale_accidentals(const std::array<int, kLetterCount>& scale, SpelledNote root) {
  int count = 0;
  for (int i = 0; i < kLetterCount; ++i) {
    count += accidental_count(note_above(root, Interval{i + 1, scale[static_cast<std::size_t>(i)]}));
  }
  return count;
}

// The accidentals of the key signature on `root`: of its major key, or of its minor key.
// A search spells many thousands of answers from a few dozen roots, so those are counted
// once.
int signature_accidentals(bool minor, SpelledNote root) {
  constexpr int kMost = 2;  // a root has at most two sharps or flats
  constexpr int kSpan = 2 * kMost + 1;
  static const std::array<int, 2 * kLetterCount* kSpan> kCounts = [] {
    std::array<int, 2 * kLetterCount * kSpan> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const auto index = static_cast<int>(i);
      // Undoes the index built in the return below: 41 is minor (41 / 35 = 1), letter 1 (41 / 5 %
      // 7) and accidental -1 (41 % 5 - 2), so D flat minor.
      const SpelledNote note{(index / kSpan) % kLetterCount, index % kSpan - kMost};
      counts[i] = scale_accidentals(index / (kSpan * kLetterCount) ? kMinorScale : kMajorScale, note);
    }
    return counts;
  }();
  // The table has no slot for such a root, so its scale is counted directly.
  if (root.letter < 0 || root.letter >= kLetterCount || std::abs(root.accidental) > kMost) {
    return scale_accidentals(minor ? kMinorScale : kMajorScale, root);
  }
  return kCounts[static_cast<std::size_t>(((minor ? kLetterCount : 0) + root.letter) * kSpan + root.accidental +
                                          kMost)];
}

}  // namespace

std::optional<KeyChoice> parse_key(std::string_view text) {
  for (int key = 1; key <= kKeyCount; ++key) {
    const std::string& name = key_names()[static_cast<std::size_t>(key - 1)];
    const std::vector<std::string_view> sides = name_sides(name);
    if (same_ignoring_ascii_case(text, name)) {
      // A two-sided name states no preference and leaves the root empty; a name such as "D" has
      // one spelling and sets it.
      return KeyChoice{key, sides.size() == 1 ? parse_note(name) : std::nullopt};
    }
    for (std::string_view side : sides) {
      if (same_ignoring_ascii_case(text, side)) return KeyChoice{key, parse_note(side)};
    }
  }
  // The same names with the Unicode signs: "C\u266F", "D\u266D".
  if (const std::optional<SpelledNote> note = parse_note(text)) {
    for (int key = 1; key <= kKeyCount; ++key) {
      for (SpelledNote side : key_spellings(key)) {
        // Compares spelling, not pitch: "E#" parses as a note but matches no key name, so it is
        // refused.
        if (side == *note) return KeyChoice{key, side};
      }
    }
  }
  return std::nullopt;
}

const std::vector<SpelledNote>& key_spellings(int key) {
  static const std::vector<std::vector<SpelledNote>> kSpellings = [] {
    std::vector<std::vector<SpelledNote>> all;
    for (const std::string& name : key_names()) {
      std::vector<SpelledNote> spellings;
      for (std::string_view side : name_sides(name)) {
        if (std::optional<SpelledNote> note = parse_note(side)) spellings.push_back(*note);
      }
      all.push_back(std::move(spellings));
    }
    return all;
  }();
  // The key must be 1..12, as the index is not checked. The reference stays valid because the
  // table is static.
  return kSpellings[static_cast<std::size_t>(key - 1)];
}

int key_of_pitch(int pitch) {
  static const std::array<int, kOctaveSemitones> kKeys = [] {
    std::array<int, kOctaveSemitones> keys{};
    keys.fill(1);
    for (int key = kKeyCount; key >= 1; --key) {  // the first key of a pitch wins
      const std::vector<SpelledNote>& spellings = key_spellings(key);
      if (!spellings.empty()) keys[static_cast<std::size_t>(pitch_class(spellings.front()))] = key;
    }
    return keys;
  }();
  // A pitch outside 0..11 gives key 1.
  return (pitch >= 0 && pitch < kOctaveSemitones) ? kKeys[static_cast<std::size_t>(pitch)] : 1;
}

std::vector<std::optional<SpelledNote>> spell(const std::vector<std::optional<Interval>>& intervals, SpelledNote root) {
  std::vector<std::optional<SpelledNote>> notes;
  notes.reserve(intervals.size());
  for (const std::optional<Interval>& interval : intervals) {
    if (interval) {
      notes.push_back(note_above(root, *interval));
    } else {
      // An empty entry keeps the notes in step with the intervals, index for index.
      notes.emplace_back();
    }
  }
  return notes;
}

std::pair<int, int> plainness(const std::vector<std::optional<Interval>>& intervals, SpelledNote root) {
  // Pairs compare by first member, then second: for 1 3 5 b7, C# gives {3, 7} and Db {3, 5}, so Db
  // is plainer.
  return {accidentals(intervals, root), signature_accidentals(holds_minor_third(intervals), root)};
}

SpelledNote plainest_root(const ItemSpelling& spelling, int key) {
  SpelledNote best;
  std::pair<int, int> fewest{std::numeric_limits<int>::max(), 0};
  for (SpelledNote root : key_spellings(key)) {
    const std::pair<int, int> count = plainness(spelling.intervals(root), root);
    // Strictly less, so a tie keeps the earlier name: a major scale gives {6, 6} from both F# and
    // Gb, and F# stays.
    if (count < fewest) {
      fewest = count;
      best = root;
    }
  }
  return best;
}

RootChoice choose_root(const ItemSpelling& spelling, const KeyChoice& choice) {
  if (!choice.root) return RootChoice{plainest_root(spelling, choice.key), std::nullopt};
  // Triple accidentals first, then double ones.
  auto heavy = [&](SpelledNote root) {
    std::pair<int, int> count{0, 0};
    // The intervals are requested for the root being weighed, since the call takes it.
    for (const std::optional<Interval>& interval : spelling.intervals(root)) {
      if (!interval) continue;
      const int marks = accidental_count(note_above(root, *interval));
      if (marks >= 3) ++count.first;
      if (marks == 2) ++count.second;
    }
    return count;
  };
  const std::pair<int, int> asked = heavy(*choice.root);
  for (SpelledNote twin : key_spellings(choice.key)) {
    if (twin == *choice.root) continue;
    const std::pair<int, int> other = heavy(twin);
    // More double accidentals count only where the twin is also the plainer key: G# minor,
    // with its F##, is plainer than Ab minor and stays.
    const bool heavier_doubles = asked.second > other.second &&
                                 plainness(spelling.intervals(*choice.root), *choice.root) >
                                     plainness(spelling.intervals(twin), twin);
    // Fewer triples decide alone; doubles matter only when triples are equal. Harmonic minor on Db
    // has one double (Bbb) and 7 accidentals against none and 5 on C#, so C# replaces it. On G# it
    // has one double, but {6, 5} is plainer than Ab's {6, 7}, so G# stays.
    if (asked.first > other.first || (asked.first == other.first && heavier_doubles)) {
      return RootChoice{twin, *choice.root};
    }
  }
  return RootChoice{*choice.root, std::nullopt};
}

}  // namespace modara
