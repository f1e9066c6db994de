/*
 * Draws the next type in proportion to its weight, then a key, using two raw generator numbers per
 * question, or one when there are no types.
 */
#include "modara/quiz/quiz_picker.h"

#include "modara/theory/notes.h"

namespace modara::quiz {

std::uint64_t Picker::weight(const Tally& tally) {
  return static_cast<std::uint64_t>(tally.wrong + 1) * 1000000 / static_cast<std::uint64_t>(tally.asked() + 2);
}

Pick Picker::next(QuizKind kind, const std::vector<QuizType>& types, const Tallies& tallies) {
  std::vector<std::uint64_t> weights;
  std::uint64_t total = 0;
  for (const QuizType& type : types) {
    const auto found = tallies.find({kind, type.name});
    weights.push_back(weight(found == tallies.end() ? Tally{} : found->second));
    total += weights.back();
  }
  Pick pick;
  if (total > 0) {
    // Walks the weights until the number fits: with weights 500000 and 250000, 600000 passes the
    // first and picks index 1.
    std::uint64_t at = engine_() % total;
    while (at >= weights[pick.type]) at -= weights[pick.type++];
  }
  pick.key = static_cast<int>(engine_() % kKeyCount) + 1;
  return pick;
}

}  // namespace modara::quiz
