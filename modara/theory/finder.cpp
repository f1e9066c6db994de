#include "modara/theory/finder.h"

#include <algorithm>
#include <array>
#include <bit>

#include "modara/theory/intervals.h"
#include "modara/theory/spelled_note.h"

namespace modara {

namespace {

constexpr PitchSet kAllPitches = (1U << kOctaveSemitones) - 1;

PitchSet transposed(PitchSet set, int root) {
  const unsigned wide = static_cast<unsigned>(set) << root;
  return static_cast<PitchSet>((wide | (wide >> kOctaveSemitones)) & kAllPitches);
}

// Every item and key for which `fits` holds, in catalogue order and keys upward from the bass.
template <typename Fits>
std::vector<Found> search(const std::vector<ItemView>& items, PitchSet notes, int bass, Fits fits) {
  std::vector<Found> found;
  const int wanted = pitch_count(notes);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::optional<PitchSet> shape = item_pitches(items[i].degrees);
    if (!shape) continue;
    for (int step = 0; step < kOctaveSemitones; ++step) {
      const int root = (bass + step) % kOctaveSemitones;
      const PitchSet set = transposed(*shape, root);
      if (fits(set)) found.push_back(Found{i, root, pitch_count(set) - wanted});
    }
  }
  return found;
}

}  // namespace

std::optional<PitchSet> item_pitches(DegreeView degrees) {
  PitchSet set = 0;
  for (int degree : degrees) {
    if (degree == 0) continue;
    const std::optional<int> semitones = degree_semitones(degree);
    if (!semitones) return std::nullopt;
    set = static_cast<PitchSet>(set | (1U << (*semitones % kOctaveSemitones)));
  }
  if (set == 0) return std::nullopt;
  return set;
}

int pitch_count(PitchSet set) { return std::popcount(static_cast<unsigned>(set)); }

std::vector<Found> chords_of(const std::vector<ItemView>& items, PitchSet notes, int bass) {
  std::vector<Found> found = search(items, notes, bass, [notes](PitchSet set) { return set == notes; });
  std::stable_partition(found.begin(), found.end(), [bass](const Found& f) { return f.root == bass; });
  return found;
}

std::vector<Found> scales_holding(const std::vector<ItemView>& items, PitchSet notes, int bass) {
  const std::vector<Found> found = search(items, notes, bass, [notes](PitchSet set) { return (set & notes) == notes; });
  // A stable sort by the extra notes, of which there are at most eleven: by counting.
  std::array<std::size_t, kOctaveSemitones + 1> starts{};
  for (const Found& f : found) ++starts[static_cast<std::size_t>(f.extra) + 1];
  for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  std::vector<Found> sorted(found.size());
  for (const Found& f : found) sorted[starts[static_cast<std::size_t>(f.extra)]++] = f;
  return sorted;
}

}  // namespace modara
