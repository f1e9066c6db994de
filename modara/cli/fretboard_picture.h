#pragma once
// A text picture of a fretted neck with an item's notes marked: the highest string on top
// as players read a neck, the open strings left of the nut, a row of fret numbers above.
// Each mark names the note (or its interval); the root's stands on a doubled line (also at
// the open string) and, on a terminal, in its own colour.
#include <string>
#include <vector>

#include "modara/cli/cli_style.h"
#include "modara/cli/fretboard.h"

namespace modara {

struct FretGlyphs {
  std::string string_line;  // the string between frets
  std::string root_line;    // the string either side of the root's mark
  std::string fret;         // a fret across a string
  std::string nut;
};

// Box-drawing characters.
const FretGlyphs& box_fret_glyphs();
// '-', '=' and '|'.
const FretGlyphs& ascii_fret_glyphs();

// One string per row, the fret numbers first. `intervals` marks with the interval names.
std::vector<std::string> fretboard_picture(const std::vector<FretString>& strings, int frets, bool intervals,
                                           const FretGlyphs& glyphs, const Style& style);

}  // namespace modara
