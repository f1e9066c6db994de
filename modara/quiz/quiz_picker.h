#pragma once
// Chooses the next question: a type weighted by how often it has been answered wrong (a
// type never asked counts as half wrong, one always answered right still comes up now and
// then), and a key. The same seed gives the same questions on every system: only the
// generator's raw numbers are used, no library distribution.
#include <cstdint>
#include <random>
#include <vector>

#include "modara/quiz/quiz_history.h"

namespace modara::quiz {

struct Pick {
  std::size_t type = 0;  // index into the types
  int key = 1;           // 1 to 12
};

class Picker {
 public:
  explicit Picker(std::uint32_t seed) : engine_(seed) {}

  // The weight of a type with `tally`, in millionths: (wrong + 1) / (asked + 2).
  static std::uint64_t weight(const Tally& tally);

  Pick next(QuizKind kind, const std::vector<QuizType>& types, const Tallies& tallies);

 private:
  std::mt19937 engine_;
};

}  // namespace modara::quiz
