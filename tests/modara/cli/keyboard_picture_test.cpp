// The keyboard picture's marks: keys above its two octaves are marked where they fall an
// octave (or two) lower, and the root has a mark of its own.
#include "modara/cli/keyboard_picture.h"

#include <gtest/gtest.h>

namespace {

// The mark in the middle row of white key `white` (0 is the lowest C).
char white_mark(const std::vector<std::string>& rows, int white) { return rows[3][static_cast<std::size_t>(white * 4 + 2)]; }

TEST(KeyboardPicture, KeysAboveItsOctavesFoldDownAndTheRootHasItsOwnMark) {
  modara::KeyboardGlyphs glyphs = modara::ascii_glyphs();
  glyphs.mark = "m";
  glyphs.root_mark = "R";
  // C, E two octaves up, G three octaves up; the root C.
  const std::vector<std::string> rows = modara::keyboard_picture({0, 24 + 4, 36 + 7}, 0, glyphs);
  ASSERT_EQ(rows.size(), 5u);
  std::string marks;
  for (int white = 0; white < 14; ++white) marks += white_mark(rows, white);
  //         C D E F G A B C D E F G A B
  EXPECT_EQ(marks, "R        m m  ") << rows[3];
}

}  // namespace
