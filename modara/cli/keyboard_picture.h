#pragma once
// A text picture of a two-octave keyboard from C, with the keys of an item's notes marked:
// in box-drawing characters, or in plain ASCII for places that cannot show them.
#include <string>
#include <vector>

namespace modara {

inline constexpr int kPictureOctaves = 2;

struct KeyboardGlyphs {
  std::string top_left, top_join, top_right, line;  // the top edge
  std::string side;                                 // every upright edge
  std::string black_left, black_join, black_right;  // the lower end of a black key
  std::string bottom_left, bottom_join, bottom_right, bottom_line;
  std::string mark;       // a marked key
  std::string root_mark;  // the root's key
};

// Box-drawing characters, marks as filled circles.
const KeyboardGlyphs& box_glyphs();
// '+', '-', '|' and '_', marks as '*'.
const KeyboardGlyphs& ascii_glyphs();

// The picture, one string per row. `keys` are the marked keys in semitones from the
// picture's lowest C; a key above its two octaves is marked an octave (or two) lower.
// `root` is marked with the root mark.
std::vector<std::string> keyboard_picture(const std::vector<int>& keys, int root, const KeyboardGlyphs& glyphs);

}  // namespace modara
