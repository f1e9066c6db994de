#include "modara/catalogue/item_kind.h"

#include <array>

namespace modara {

namespace {

struct KindRow {
  ItemKind kind;
  std::string_view word;
  std::string_view plural;
  int option;  // main-menu choice: Scales, Chords, Riffs, Songs
};

constexpr std::array<KindRow, 4> kKinds = {{
    {ItemKind::Scale, "scale", "scales", 1},
    {ItemKind::Chord, "chord", "chords", 2},
    {ItemKind::Riff, "riff", "riffs", 3},
    {ItemKind::Song, "song", "songs", 4},
}};

const KindRow& row_of(ItemKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

std::string_view kind_word(ItemKind kind) { return row_of(kind).word; }
std::string_view kind_plural(ItemKind kind) { return row_of(kind).plural; }

std::optional<ItemKind> kind_named(std::string_view word) {
  for (const KindRow& row : kKinds) {
    if (row.word == word) return row.kind;
  }
  return std::nullopt;
}

std::string kind_words() {
  std::string words;
  for (const KindRow& row : kKinds) {
    if (!words.empty()) words += ", ";
    words += row.word;
  }
  return words;
}

const OptionRow& kind_option(ItemKind kind) { return option_row(row_of(kind).option); }

}  // namespace modara
