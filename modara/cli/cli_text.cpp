/*
 * Measures and pads UTF-8 text by characters, so that columns line up.
 */
#include "modara/cli/cli_text.h"

namespace modara {

std::size_t display_width(std::string_view utf8) {
  std::size_t width = 0;
  for (char c : utf8) {
    // The bytes C3 A9 count once, since A9 & C0 is 80.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t have = display_width(text);
  // Longer text is returned uncut.
  if (have < width) out.append(width - have, ' ');
  return out;
}

}  // namespace modara
