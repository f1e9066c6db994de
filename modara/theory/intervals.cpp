#include "modara/theory/intervals.h"

#include <algorithm>
#include <cstdlib>

#include "modara/theory/notes.h"
#include "modara/theory/stated_alterations.h"

namespace modara {

namespace {

constexpr int kMostAlteration = 2;
constexpr int kMinorThird = 3;
constexpr int kMajorThird = 4;

using PitchSet = std::array<bool, kOctaveSemitones>;

int pitch_of(int semitones) { return ((semitones % kOctaveSemitones) + kOctaveSemitones) % kOctaveSemitones; }

// Every letter (number 2..7 and alteration of at most two) that writes pitch class `pitch`
// within the octave; the root alone writes pitch class 0.
std::vector<std::pair<int, int>> letters_for(int pitch) {
  if (pitch == 0) return {{1, 0}};
  std::vector<std::pair<int, int>> letters;
  for (int number = 2; number <= kLetterCount; ++number) {
    const int alteration = pitch - natural_interval_semitones(number);
    if (std::abs(alteration) <= kMostAlteration) letters.emplace_back(number, alteration);
  }
  // The plainer first: fewer alterations, then the lower letter.
  std::stable_sort(letters.begin(), letters.end(),
                   [](auto a, auto b) { return std::abs(a.second) < std::abs(b.second); });
  return letters;
}

const std::array<std::vector<std::pair<int, int>>, kOctaveSemitones>& all_letters() {
  static const auto kLetters = [] {
    std::array<std::vector<std::pair<int, int>>, kOctaveSemitones> letters;
    for (int pitch = 0; pitch < kOctaveSemitones; ++pitch) letters[static_cast<std::size_t>(pitch)] = letters_for(pitch);
    return letters;
  }();
  return kLetters;
}

bool holds(DegreeView degrees, int degree) {
  return std::find(degrees.begin(), degrees.end(), degree) != degrees.end();
}

// The interval a degree's number and sign give: a positive degree is the natural interval
// of its size, a negative one the natural interval a semitone above it, flattened.
Interval plain_interval(int degree, int semitones) {
  const int natural = degree > 0 ? semitones : semitones + 1;
  int number = 1 + kLetterCount * (natural / kOctaveSemitones);
  while (natural_interval_semitones(number) < natural) ++number;
  return Interval{number, semitones - natural_interval_semitones(number)};
}

// The interval of one degree by its sign and what else the item holds.
Interval in_context(int degree, int semitones, DegreeView degrees, ItemKind kind) {
  const bool chord = kind == ItemKind::Chord;
  const bool scale = kind == ItemKind::Scale;
  switch (degree) {
    case -5:
      if (scale ? !holds(degrees, 4) : (holds(degrees, 5) && !holds(degrees, 4))) return Interval{4, 1};
      break;
    case -6:
      // In a scale, beside a major third and a #4 (no 4), as in the whole-tone sound;
      // Malkauns and the Spanish eight-tone scale keep their b6.
      if (chord ? !holds(degrees, 5) : (scale && !holds(degrees, 5) && !holds(degrees, 4) && holds(degrees, 3))) {
        return Interval{5, 1};
      }
      break;
    case -10:
      if (chord && (holds(degrees, 3) || holds(degrees, 10))) return Interval{9, 1};
      break;
    case -12:
      return Interval{11, 1};
    case 6:
      if (chord && holds(degrees, -3) && holds(degrees, -5) && !holds(degrees, 5) && !holds(degrees, -7) &&
          !holds(degrees, 7)) {
        return Interval{7, -2};
      }
      break;
    default:
      break;
  }
  return plain_interval(degree, semitones);
}

// A set that some transposition other than the octave maps onto itself.
bool symmetric(const PitchSet& present) {
  for (int step = 1; step < kOctaveSemitones; ++step) {
    bool same = true;
    for (int pitch = 0; pitch < kOctaveSemitones && same; ++pitch) {
      same = present[static_cast<std::size_t>(pitch)] == present[static_cast<std::size_t>((pitch + step) % kOctaveSemitones)];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace

std::string interval_text(Interval interval) {
  std::string text(static_cast<std::size_t>(std::abs(interval.alteration)), interval.alteration > 0 ? '#' : 'b');
  return text + std::to_string(interval.number);
}

int interval_semitones(Interval interval) { return natural_interval_semitones(interval.number) + interval.alteration; }

ItemSpelling::ItemSpelling(const ItemView& item) {
  const DegreeView degrees = item.degrees;
  semitones_.reserve(degrees.size());
  PitchSet present{};
  for (int degree : degrees) {
    semitones_.push_back(degree_semitones(degree));
    if (semitones_.back()) present[static_cast<std::size_t>(pitch_of(*semitones_.back()))] = true;
  }
  auto has = [&](int pitch) { return present[static_cast<std::size_t>(pitch)]; };
  symmetric_ = item.kind == ItemKind::Scale && symmetric(present);
  melodic_ = item.kind == ItemKind::Riff || item.kind == ItemKind::Song;
  minor_ = has(kMinorThird) && !has(kMajorThird);
  letters_[0] = Letter{1, 0, true};

  // What the name and tag state, where the item holds that pitch and not the natural degree.
  std::array<bool, kOctaveSemitones> stated_double{};
  for (const Interval& stated : stated_alterations(item.kind, item.name, item.tag)) {
    const int natural = natural_interval_semitones(stated.number);
    const int pitch = pitch_of(natural + stated.alteration);
    const int number = (stated.number - 1) % kLetterCount + 1;
    const int alteration = pitch_of(natural + stated.alteration) - natural_interval_semitones(number);
    if (std::abs(alteration) > kMostAlteration || !has(pitch) || has(pitch_of(natural))) continue;
    if (letters_[static_cast<std::size_t>(pitch)]) continue;  // stated before
    letters_[static_cast<std::size_t>(pitch)] = Letter{number, alteration, true};
    if (std::abs(alteration) == kMostAlteration) stated_double[static_cast<std::size_t>(pitch)] = true;
  }

  // A scale of seven notes: one letter a note, in order, where musicians would write it so.
  if (item.kind == ItemKind::Scale && std::count(present.begin(), present.end(), true) == kLetterCount) {
    std::array<std::optional<Letter>, kOctaveSemitones> by_rank = letters_;
    bool written = true;
    int rank = 0;
    for (int pitch = 0; pitch < kOctaveSemitones && written; ++pitch) {
      if (!has(pitch)) continue;
      const int number = ++rank;
      const int alteration = pitch - natural_interval_semitones(number);
      const bool diminished_seventh = number == kLetterCount && alteration == -kMostAlteration;
      const bool allowed = std::abs(alteration) < kMostAlteration || diminished_seventh ||
                           (std::abs(alteration) == kMostAlteration && stated_double[static_cast<std::size_t>(pitch)]);
      const std::optional<Letter>& before = letters_[static_cast<std::size_t>(pitch)];
      written = allowed && (!before || (before->number == number && before->alteration == alteration));
      by_rank[static_cast<std::size_t>(pitch)] = Letter{number, alteration, true};
    }
    if (written) {
      letters_ = by_rank;
      return;
    }
  }

  // Each pitch class not stated: by its first degree in the item.
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (!semitones_[i]) continue;
    std::optional<Letter>& letter = letters_[static_cast<std::size_t>(pitch_of(*semitones_[i]))];
    if (letter) continue;
    const Interval interval = in_context(degrees[i], *semitones_[i], degrees, item.kind);
    letter = Letter{(interval.number - 1) % kLetterCount + 1, interval.alteration, false};
  }
}

Intervals ItemSpelling::intervals(SpelledNote root) const {
  Intervals out;
  intervals(root, out);
  return out;
}

void ItemSpelling::intervals(SpelledNote root, Intervals& out) const {
  // The letter of each pitch class in this key.
  std::array<std::pair<int, int>, kOctaveSemitones> chosen{};
  for (int pitch = 0; pitch < kOctaveSemitones; ++pitch) {
    const std::optional<Letter>& letter = letters_[static_cast<std::size_t>(pitch)];
    if (!letter) continue;
    std::pair<int, int> best{letter->number, letter->alteration};
    if (!letter->stated) {
      auto marks = [&](std::pair<int, int> l) { return accidental_count(note_above(root, Interval{l.first, l.second})); };
      int fewest = marks(best);
      // Two accidentals only where the interval itself is doubly altered (a bb7).
      if (symmetric_ || (melodic_ && fewest >= kMostAlteration && fewest > std::abs(letter->alteration))) {
        for (const std::pair<int, int>& other : all_letters()[static_cast<std::size_t>(pitch)]) {
          if (marks(other) < fewest) {
            fewest = marks(other);
            best = other;
          }
        }
      }
    }
    chosen[static_cast<std::size_t>(pitch)] = best;
  }
  out.clear();
  out.reserve(semitones_.size());
  for (const std::optional<int>& semitones : semitones_) {
    if (!semitones) {
      out.emplace_back();
      continue;
    }
    const auto [number, alteration] = chosen[static_cast<std::size_t>(pitch_of(*semitones))];
    const int octaves = (*semitones - natural_interval_semitones(number) - alteration) / kOctaveSemitones;
    out.push_back(Interval{number + kLetterCount * octaves, alteration});
  }
}

}  // namespace modara
