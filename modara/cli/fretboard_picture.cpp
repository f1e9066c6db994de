/*
 * Draws the neck as text in which each fret takes one cell of fixed width and one separator, so
 * the numbers stand over their frets. The strings are walked backwards, and each one's marks are
 * indexed by fret before its cells are drawn. Cells are laid out with plain text, and the root's
 * colour goes in last.
 */
#include "modara/cli/fretboard_picture.h"

#include "modara/cli/cli_text.h"

namespace modara {

namespace {

// Columns a fret's mark may take: the longest note or interval ("F##", "b13") fits.
constexpr std::size_t kCellWidth = 3;

// `text` in a cell, a one-column text in its middle and the rest of the cell `fill`.
std::string in_cell(const std::string& text, const std::string& fill) {
  const std::size_t width = display_width(text);
  std::string cell;
  // With three columns, "A" gets a fill on each side, "F#" gets one after it, and an empty text
  // becomes three fills. A text wider than the cell is not cut.
  const std::size_t before = width == 1 ? 1 : 0;
  for (std::size_t i = 0; i < before; ++i) cell += fill;
  cell += text;
  for (std::size_t i = before + width; i < kCellWidth; ++i) cell += fill;
  return cell;
}

std::string centred_number(int number) {
  const std::string digits = std::to_string(number);
  return digits.size() == 1 ? " " + digits + " " : padded(digits, kCellWidth);
}

}  // namespace

const FretGlyphs& box_fret_glyphs() {
  static const FretGlyphs glyphs{"─", "═", "│", "║"};
  return glyphs;
}

const FretGlyphs& ascii_fret_glyphs() {
  static const FretGlyphs glyphs{"-", "=", "|", "|"};
  return glyphs;
}

std::vector<std::string> fretboard_picture(const std::vector<FretString>& strings, int frets, bool intervals,
                                           const FretGlyphs& glyphs, const Style& style) {
  std::vector<std::string> rows;
  // The leading blanks stand over the open strings' names, and the blank after each number over
  // the nut or a fret.
  std::string numbers = std::string(kCellWidth, ' ') + centred_number(0) + " ";
  for (int fret = 1; fret <= frets; ++fret) numbers += centred_number(fret) + " ";
  numbers.erase(numbers.find_last_not_of(' ') + 1);
  rows.push_back(numbers);

  for (auto string = strings.rbegin(); string != strings.rend(); ++string) {
    // One slot more than `frets`, for the open string. A mark's fret is used as an index
    // unchecked, so it must lie within 0 to `frets`.
    std::vector<const FretMark*> at(static_cast<std::size_t>(frets) + 1, nullptr);
    for (const FretMark& mark : string->marks) at[static_cast<std::size_t>(mark.fret)] = &mark;
    auto cell = [&](int fret, const std::string& line) {
      const FretMark* mark = at[static_cast<std::size_t>(fret)];
      if (mark == nullptr) return in_cell("", line);
      const std::string& text = intervals ? mark->interval : mark->note;
      if (!mark->root) return in_cell(text, line);
      std::string shown = in_cell(text, glyphs.root_line);
      // The colour replaces the text after the cell is filled, so the escapes do not count towards
      // its width.
      return shown.replace(shown.find(text), text.size(), style.root_mark(text));
    };
    std::string row = padded(note_text(string->open), kCellWidth) + cell(0, " ") + glyphs.nut;
    for (int fret = 1; fret <= frets; ++fret) row += cell(fret, glyphs.string_line) + glyphs.fret;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace modara
