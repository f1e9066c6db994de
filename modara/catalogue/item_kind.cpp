/*
 * Answers every question about a kind of item from one table with a row per kind. Going from a
 * kind to its row is an index by the enumerator's value, and going from a word to a kind is a
 * search through the rows. Headings are built from the row's format, and the bare form is cut from
 * the full one, so the two cannot drift apart.
 */
#include "modara/catalogue/item_kind.h"

#include <array>

#include "platform/io/format.h"

namespace modara {

namespace {

// Which value fills the first %s of the heading format; it has to agree with the wording in the
// same row.
enum class HeadingOrder { ItemThenKey, KeyThenItem };

struct KindRow {
  ItemKind kind;
  std::string_view word;
  std::string_view plural;
  std::string_view catalogue_file;
  std::string_view heading_format;
  HeadingOrder heading_order;
};

// Rows must stand in the order of the ItemKind values, because row_of uses the value as the
// position; a swapped pair would give each kind the other's words and file.
constexpr std::array<KindRow, 4> kKinds = {{
    {ItemKind::Scale, "scale", "scales", "scales.dat", " %s scale of %s ", HeadingOrder::ItemThenKey},
    {ItemKind::Chord, "chord", "chords", "chords.dat", " %s %s chord", HeadingOrder::KeyThenItem},
    {ItemKind::Riff, "riff", "riffs", "riffs.dat", " %s riff in key of %s ", HeadingOrder::ItemThenKey},
    {ItemKind::Song, "song", "songs", "songs.dat", " %s in key of %s ", HeadingOrder::ItemThenKey},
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

std::string_view catalogue_file(ItemKind kind) { return row_of(kind).catalogue_file; }

std::string item_heading(ItemKind kind, const std::string& item, const std::string& key) {
  const KindRow& row = row_of(kind);
  if (row.heading_order == HeadingOrder::KeyThenItem) return platform::format(row.heading_format, {key, item});
  return platform::format(row.heading_format, {item, key});
}

// Only the outer blanks go: in " Major scale of C " the first and last other characters are at 1
// and 16, so 16 characters are kept.
std::string bare_item_heading(ItemKind kind, const std::string& item, const std::string& key) {
  const std::string heading = item_heading(kind, item, key);
  const std::size_t first = heading.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return heading.substr(first, heading.find_last_not_of(' ') - first + 1);
}

}  // namespace modara
