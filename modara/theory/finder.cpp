#include "modara/theory/finder.h"

#include <algorithm>
#include <array>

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
template <typename Fits, typename Commonness>
std::vector<Found> search(const std::vector<ItemView>& items, PitchSet notes, int bass, Fits fits,
                          Commonness commonness) {
  std::vector<Found> found;
  found.reserve(items.size());
  const int wanted = pitch_count(notes);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::optional<PitchSet> shape = item_pitches(items[i].degrees);
    if (!shape) continue;
    // Only a set of as many notes as the item's can be the item in some key.
    if (pitch_count(*shape) < wanted) continue;
    int common = -1;
    for (int step = 0; step < kOctaveSemitones; ++step) {
      const int root = (bass + step) % kOctaveSemitones;
      const PitchSet set = transposed(*shape, root);
      if (!fits(set)) continue;
      if (common < 0) common = commonness(*shape);
      found.push_back(Found{i, root, pitch_count(set) - wanted, common});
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

int pitch_count(PitchSet set) {
  // By nibbles: without a population-count instruction, std::popcount is a library call,
  // and a search counts every set it tries.
  constexpr std::array<int, 16> kBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  return kBits[set & 0xFU] + kBits[(set >> 4) & 0xFU] + kBits[(set >> 8) & 0xFU] + kBits[(set >> 12) & 0xFU];
}

std::vector<Found> chords_of(const std::vector<ItemView>& items, PitchSet notes, int bass) {
  std::vector<Found> found =
      search(items, notes, bass, [notes](PitchSet set) { return set == notes; }, chord_commonness);
  std::stable_sort(found.begin(), found.end(), [bass](const Found& a, const Found& b) {
    return std::pair(a.commonness, a.root != bass) < std::pair(b.commonness, b.root != bass);
  });
  return found;
}

std::vector<Found> scales_holding(const std::vector<ItemView>& items, PitchSet notes, int bass) {
  std::vector<Found> found = search(
      items, notes, bass, [notes](PitchSet set) { return (set & notes) == notes; }, scale_commonness);
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::pair(a.extra, a.commonness) < std::pair(b.extra, b.commonness);
  });
  return found;
}

}  // namespace modara
