/*
 * Ranks a chord or scale by comparing its bit set of semitones above the root with fixed sets.
 * Chords must match a table entry exactly, while scales are also tried against the rotations of
 * two families, so that their modes share a rank. Neither lookup moves the root to bit 0, so the
 * caller has to pass sets already rooted there.
 */
#include "modara/theory/commonness.h"

#include <array>
#include <initializer_list>

namespace modara {

namespace {

constexpr int kOctave = 12;
constexpr PitchSet kAllPitches = (1U << kOctave) - 1;

constexpr PitchSet pitches(std::initializer_list<int> semitones) {
  unsigned set = 0;
  for (int s : semitones) set |= 1U << s;
  return static_cast<PitchSet>(set);
}

// Moves each pitch up by step semitones, 0 to 12, and folds what passes bit 11 back to the bottom:
// {0, 4, 7} by 5 gives bits 5, 9 and 12, and 12 returns as 0. The shift is done in unsigned
// because its result can need more than PitchSet's 16 bits.
constexpr PitchSet rotated(PitchSet set, int step) {
  const unsigned wide = static_cast<unsigned>(set) << step;
  return static_cast<PitchSet>((wide | (wide >> kOctave)) & kAllPitches);
}

struct Ranked {
  PitchSet set;
  int rank;
};

// The chords musicians meet most, by their notes above the root.
constexpr std::array<Ranked, 36> kChords = {{
    {pitches({0, 4, 7}), 0},        {pitches({0, 3, 7}), 0},                                     // major, minor
    {pitches({0, 3, 6}), 1},        {pitches({0, 4, 8}), 1},        {pitches({0, 5, 7}), 1},     // dim, aug, sus4
    {pitches({0, 2, 7}), 1},        {pitches({0, 7}), 1},                                        // sus2, power chord
    {pitches({0, 4, 7, 10}), 2},    {pitches({0, 4, 7, 11}), 2},    {pitches({0, 3, 7, 10}), 2}, // 7, maj7, m7
    {pitches({0, 3, 6, 10}), 2},    {pitches({0, 3, 6, 9}), 2},     {pitches({0, 3, 7, 11}), 2}, // m7b5, dim7, mMaj7
    {pitches({0, 5, 7, 10}), 2},    {pitches({0, 4, 8, 10}), 2},                                 // 7sus4, 7#5
    {pitches({0, 4, 7, 9}), 3},     {pitches({0, 3, 7, 9}), 3},     {pitches({0, 2, 4, 7}), 3},  // 6, m6, add9
    {pitches({0, 2, 3, 7}), 3},     {pitches({0, 2, 4, 7, 9}), 3},  {pitches({0, 2, 3, 7, 9}), 3}, // madd9, 6/9, m6/9
    {pitches({0, 4, 5, 7}), 3},     {pitches({0, 3, 5, 7}), 3},     {pitches({0, 2, 5, 7}), 3},  // add4, madd4, sus24
    {pitches({0, 2, 4, 7, 10}), 4}, {pitches({0, 2, 4, 7, 11}), 4}, {pitches({0, 2, 3, 7, 10}), 4}, // 9, maj9, m9
    {pitches({0, 2, 3, 7, 11}), 4}, {pitches({0, 2, 5, 7, 10}), 4},                              // mMaj9, 9sus4
    {pitches({0, 2, 4, 5, 7, 10}), 4}, {pitches({0, 2, 3, 5, 7, 10}), 4}, {pitches({0, 2, 4, 5, 7, 11}), 4}, // 11s
    {pitches({0, 2, 4, 7, 9, 10}), 4}, {pitches({0, 2, 4, 7, 9, 11}), 4}, {pitches({0, 2, 3, 7, 9, 10}), 4}, // 13s
    {pitches({0, 3, 6, 10, 2}), 4},                                                              // m9b5
}};
constexpr int kExoticChord = 5;

constexpr PitchSet kMajor = pitches({0, 2, 4, 5, 7, 9, 11});
constexpr PitchSet kMelodicMinor = pitches({0, 2, 3, 5, 7, 9, 11});
constexpr PitchSet kHarmonicMinor = pitches({0, 2, 3, 5, 7, 8, 11});
constexpr PitchSet kMajorPentatonic = pitches({0, 2, 4, 7, 9});
constexpr int kOtherScale = 3;

constexpr int count(PitchSet set) {
  int bits = 0;
  // Each pass clears the lowest set bit, so the loop runs once per note.
  for (unsigned rest = set; rest != 0; rest &= rest - 1) ++bits;
  return bits;
}

// Whether `set` is `family` started on one of its own notes: a mode of it.
constexpr bool mode_of(PitchSet set, PitchSet family) {
  if (count(set) != count(family)) return false;
  for (int step = 0; step < kOctave; ++step) {
    // Rotating by 12 - step brings the family's note at step to bit 0: kMajor with step 2 becomes
    // {0, 2, 3, 5, 7, 9, 10}.
    if (((family >> step) & 1U) != 0 && rotated(family, kOctave - step) == set) return true;
  }
  return false;
}

}  // namespace

// An inversion is not recognised: {0, 3, 8}, a major triad from its third, gets kExoticChord.
int chord_commonness(PitchSet chord) {
  for (const Ranked& known : kChords) {
    if (known.set == chord) return known.rank;
  }
  return kExoticChord;
}

int scale_commonness(PitchSet scale) {
  if (mode_of(scale, kMajor)) return 0;
  // Compared whole, so the other modes of these two minors fall through to kOtherScale.
  if (scale == kMelodicMinor || scale == kHarmonicMinor) return 1;
  if (mode_of(scale, kMajorPentatonic)) return 2;
  return kOtherScale;
}

}  // namespace modara
