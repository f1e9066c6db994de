/*
 * Draws the keyboard as a grid in which each position's glyph follows from its row, its column and
 * the marks. column_at tells which part of a key a column shows, key_at which key a mark there
 * stands for, and glyph_at joins both with the row. keyboard_picture folds the keys into the two
 * octaves and fills the marks before it asks for any glyph.
 */
#include "modara/cli/keyboard_picture.h"

#include <array>

#include "modara/theory/spelled_note.h"

namespace modara {

namespace {

constexpr int kWhiteWidth = 4;  // columns per white key, its left edge included
constexpr int kWhiteKeys = kLetterCount * kPictureOctaves;
// Two octaves have 14 white keys, so the width is 14 * 4 + 1 = 57; the extra column is the right
// edge of the last key.
constexpr int kWidth = kWhiteKeys * kWhiteWidth + 1;
constexpr int kKeys = kOctaveSemitones * kPictureOctaves;
constexpr int kRows = 5;

// What one column of the picture shows.
// EdgeUnderBlack is the edge between two white keys where a black key covers it: the
// black key's centre.
enum class Column { Edge, EdgeUnderBlack, WhiteInside, WhiteCentre, BlackLeft, BlackRight };

// The octave is added here, so letter_semitones has to count within one octave: white key 9, the
// second E, is 12 + 4 = 16.
int white_key(int white) { return kOctaveSemitones * (white / kLetterCount) + letter_semitones(white); }

// Whether a black key lies between white key `white` and the next.
bool black_after(int white) { return white + 1 < kWhiteKeys && white_key(white + 1) - white_key(white) == 2; }

// A black key is three columns wide and centred on the edge between two white keys. The one after
// the first C takes columns 3, 4 and 5, as BlackLeft, EdgeUnderBlack and BlackRight; column 12,
// between E and F, is a plain Edge.
Column column_at(int col) {
  const int white = col / kWhiteWidth;
  switch (col % kWhiteWidth) {
    case 0:
      // The last column, 56, asks about white key 13, which has no next key, so it comes out as a
      // plain Edge.
      return white > 0 && black_after(white - 1) ? Column::EdgeUnderBlack : Column::Edge;
    case 1:
      return white > 0 && black_after(white - 1) ? Column::BlackRight : Column::WhiteInside;
    case 2:
      return Column::WhiteCentre;
    default:
      return black_after(white) ? Column::BlackLeft : Column::WhiteInside;
  }
}

// The key a column's mark shows: the white key it lies in, or the black key it centres.
int key_at(int col) {
  const int white = col / kWhiteWidth;
  // At column 4 the white key is D, 2 semitones up, so the black key there is 1.
  if (column_at(col) == Column::EdgeUnderBlack) return white_key(white) - 1;
  return white_key(white);
}

const std::string& glyph_at(int row, int col, const std::array<int, kKeys>& marks, const KeyboardGlyphs& g) {
  // Static because glyph_at returns a reference, which must outlive the call.
  static const std::string kBlank = " ";
  const Column column = column_at(col);
  auto mark = [&](int key) -> const std::string& {
    if (marks[static_cast<std::size_t>(key)] == 0) return kBlank;
    return marks[static_cast<std::size_t>(key)] == 2 ? g.root_mark : g.mark;
  };
  const bool first = col == 0;
  const bool last = col == kWidth - 1;
  switch (row) {
    case 0:
      if (first) return g.top_left;
      if (last) return g.top_right;
      // The sides of a black key meet the top edge, but the white edge it covers does not, so that
      // column gets the plain line.
      return (column == Column::Edge || column == Column::BlackLeft || column == Column::BlackRight) ? g.top_join
                                                                                                     : g.line;
    case 1:
      if (column == Column::EdgeUnderBlack) return mark(key_at(col));
      return (column == Column::Edge || column == Column::BlackLeft || column == Column::BlackRight) ? g.side : kBlank;
    case 2:
      if (column == Column::BlackLeft) return g.black_left;
      if (column == Column::EdgeUnderBlack) return g.black_join;
      if (column == Column::BlackRight) return g.black_right;
      return column == Column::Edge ? g.side : kBlank;
    case 3:
      if (column == Column::WhiteCentre) return mark(key_at(col));
      return (column == Column::Edge || column == Column::EdgeUnderBlack) ? g.side : kBlank;
    default:
      if (first) return g.bottom_left;
      if (last) return g.bottom_right;
      return (column == Column::Edge || column == Column::EdgeUnderBlack) ? g.bottom_join : g.bottom_line;
  }
}

}  // namespace

const KeyboardGlyphs& box_glyphs() {
  static const KeyboardGlyphs glyphs{"┌", "┬", "┐", "─", "│", "└", "┬", "┘", "└", "┴", "┘", "─", "●", "●"};
  return glyphs;
}

const KeyboardGlyphs& ascii_glyphs() {
  static const KeyboardGlyphs glyphs{"+", "+", "+", "-", "|", "|", "_", "|", "+", "+", "+", "-", "*", "*"};
  return glyphs;
}

std::vector<std::string> keyboard_picture(const std::vector<int>& keys, int root, const KeyboardGlyphs& glyphs) {
  // Key 28 folds to 16. A negative key's remainder is zero or negative in C++, so an octave is
  // added: -3 gives 9 and -12 gives 12, both inside the array.
  auto fold = [](int key) {
    while (key >= kKeys) key -= kOctaveSemitones;
    return key < 0 ? key % kOctaveSemitones + kOctaveSemitones : key;
  };
  std::array<int, kKeys> marks{};  // 0 unmarked, 1 marked, 2 the root
  for (int key : keys) marks[static_cast<std::size_t>(fold(key))] = 1;
  // Set after the other keys, so that the root mark wins where both fall on one key. The root is
  // marked even if `keys` lacks it, and its octave keeps the ordinary mark.
  marks[static_cast<std::size_t>(fold(root))] = 2;

  std::vector<std::string> rows;
  for (int row = 0; row < kRows; ++row) {
    std::string text;
    for (int col = 0; col < kWidth; ++col) text += glyph_at(row, col, marks, glyphs);
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace modara
