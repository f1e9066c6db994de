#include "modara/theory/intervals.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "modara/theory/notes.h"
#include "modara/theory/spelled_note.h"

namespace modara {

namespace {

constexpr int kMostAlteration = 2;

bool holds(DegreeView degrees, int degree) {
  return std::find(degrees.begin(), degrees.end(), degree) != degrees.end();
}

// The interval a degree's number and sign give: a positive degree is the natural interval
// of its size, a negative one the natural interval a semitone above it, flattened.
Interval plain_interval(int degree, int semitones) {
  const int natural = degree > 0 ? semitones : semitones + 1;
  // The number of the first natural interval at least `natural` semitones wide.
  int number = 1 + kLetterCount * (natural / kOctaveSemitones);
  while (natural_interval_semitones(number) < natural) ++number;
  return Interval{number, semitones - natural_interval_semitones(number)};
}

Interval in_context(int degree, int semitones, DegreeView degrees, ItemKind kind) {
  const bool chord = kind == ItemKind::Chord;
  switch (degree) {
    case -5:
      if (holds(degrees, 5) && !holds(degrees, 4)) return Interval{4, 1};
      break;
    case -6:
      if (chord && !holds(degrees, 5)) return Interval{5, 1};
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

// One letter per note for a scale of exactly seven pitch classes, the root among them;
// nothing when the item is not one, or when a letter would need more than two accidentals.
std::optional<std::vector<std::optional<Interval>>> heptatonic_intervals(
    const std::vector<std::optional<int>>& semitones) {
  std::array<bool, kOctaveSemitones> present{};
  for (const std::optional<int>& s : semitones) {
    if (s) present[static_cast<std::size_t>(*s % kOctaveSemitones)] = true;
  }
  if (!present[0] || std::count(present.begin(), present.end(), true) != kLetterCount) return std::nullopt;

  std::vector<std::optional<Interval>> intervals;
  intervals.reserve(semitones.size());
  for (const std::optional<int>& s : semitones) {
    if (!s) {
      intervals.emplace_back();
      continue;
    }
    const int pitch = *s % kOctaveSemitones;
    const auto rank = static_cast<int>(std::count(present.begin(), present.begin() + pitch, true));
    const int number = 1 + rank + kLetterCount * (*s / kOctaveSemitones);
    const int alteration = *s - natural_interval_semitones(number);
    if (std::abs(alteration) > kMostAlteration) return std::nullopt;
    intervals.push_back(Interval{number, alteration});
  }
  return intervals;
}

}  // namespace

std::string interval_text(Interval interval) {
  std::string text(static_cast<std::size_t>(std::abs(interval.alteration)), interval.alteration > 0 ? '#' : 'b');
  return text + std::to_string(interval.number);
}

int interval_semitones(Interval interval) { return natural_interval_semitones(interval.number) + interval.alteration; }

std::optional<int> degree_semitones(int degree) {
  // The degree table is consulted for every degree of every item a search looks at, so the
  // answers for the degrees that can be in it are looked up once.
  constexpr int kCached = 64;
  static const std::array<int, 2 * kCached + 1> kPositions = [] {
    std::array<int, 2 * kCached + 1> positions{};
    for (int d = -kCached; d <= kCached; ++d) positions[static_cast<std::size_t>(d + kCached)] = degree_position(d);
    return positions;
  }();
  const int position = (degree >= -kCached && degree <= kCached)
                           ? kPositions[static_cast<std::size_t>(degree + kCached)]
                           : degree_position(degree);
  if (degree == 0 || position == kNoPosition) return std::nullopt;
  return position - 1;
}

std::vector<std::optional<Interval>> intervals_in_context(DegreeView degrees, ItemKind kind) {
  std::vector<std::optional<int>> semitones;
  semitones.reserve(degrees.size());
  for (int degree : degrees) semitones.push_back(degree_semitones(degree));
  if (kind == ItemKind::Scale) {
    if (auto intervals = heptatonic_intervals(semitones)) return *intervals;
  }
  std::vector<std::optional<Interval>> intervals;
  intervals.reserve(degrees.size());
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (semitones[i]) {
      intervals.push_back(in_context(degrees[i], *semitones[i], degrees, kind));
    } else {
      intervals.emplace_back();
    }
  }
  return intervals;
}

}  // namespace modara
