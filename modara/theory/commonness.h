#pragma once
// How common a chord or scale is, by its notes (so an item of any catalogue with the same
// notes ranks the same): lower is more common.
#include <cstdint>

namespace modara {

// Pitch classes as bits: bit 0 for C, bit 11 for B.
using PitchSet = std::uint16_t;

// 0 the major and minor triads; 1 the other triads and the power chord; 2 the sevenths;
// 3 the sixths and added-tone chords; 4 the extended chords (9ths, 11ths, 13ths); 5 the
// altered and exotic rest. `chord` has its root on bit 0.
int chord_commonness(PitchSet chord);
// 0 major and its modes; 1 the melodic and harmonic minor; 2 the major pentatonic and its
// modes; 3 the rest. `scale` has its root on bit 0.
int scale_commonness(PitchSet scale);

}  // namespace modara
