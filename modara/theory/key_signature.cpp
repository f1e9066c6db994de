#include "modara/theory/key_signature.h"

#include <array>

namespace modara {

namespace {

// The place of each natural letter on the circle of fifths from C: C D E F G A B.
constexpr std::array<int, kLetterCount> kLetterFifths = {0, 2, 4, -1, 1, 3, 5};
constexpr int kFifthsPerAccidental = 7;
constexpr int kRelativeMajorFifths = 3;  // a minor key has the signature of the major a minor third up
constexpr int kMostFifths = 7;

}  // namespace

std::optional<KeySignature> key_signature(SpelledNote root, bool minor) {
  if (root.letter < 0 || root.letter >= kLetterCount) return std::nullopt;
  const int fifths = kLetterFifths[static_cast<std::size_t>(root.letter)] + kFifthsPerAccidental * root.accidental -
                     (minor ? kRelativeMajorFifths : 0);
  if (fifths < -kMostFifths || fifths > kMostFifths) return std::nullopt;
  return KeySignature{fifths, minor};
}

std::optional<KeySignature> key_signature(const ItemSpelling& item, SpelledNote root) {
  return key_signature(root, item.minor());
}

}  // namespace modara
