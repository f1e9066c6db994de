#pragma once
// What the ear trainer asks about: the three kinds of question, the types of each (the
// intervals of the degree table, the chords and scales of their catalogues) and the levels,
// from a few common types up to all of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modara/catalogue/catalogue.h"

namespace modara::quiz {

enum class QuizKind { Intervals, Chords, Scales };
inline constexpr int kLevelCount = 3;

// "interval", "chord", "scale": the word the history file writes.
std::string_view kind_word(QuizKind kind);
std::optional<QuizKind> kind_from_word(std::string_view word);
// "Intervals", "Chords", "Scales": as the menus show them.
std::string_view kind_title(QuizKind kind);
// "Common", "More", "All": as the level menu shows them.
std::string_view level_title(int level);

// One type a question can be about: its name and the degrees that sound it.
struct QuizType {
  std::string name;
  Degrees degrees;
  std::string tag;  // the catalogue's tag, which may state an alteration; empty for none
};

// The types of `kind` at `level` (1 to kLevelCount): for intervals from the degree table, for
// chords and scales from `catalogue` (the kind's file, loaded). Level 1 takes the common types
// the catalogue holds (its first few when it holds none of them), level 2 those and more of
// its first items, two dozen in all, level 3 everything. Each level holds the one below.
std::vector<QuizType> quiz_types(QuizKind kind, int level, const Catalogue& catalogue);

}  // namespace modara::quiz
