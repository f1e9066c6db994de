#pragma once
// Text for the command line: catalogue strings (code page 437) as UTF-8, widths in
// characters rather than bytes.
#include <string>
#include <string_view>

#include "modara/catalogue/utf8_text.h"

namespace modara {

// Characters in a UTF-8 string: every byte that does not continue a sequence.
std::size_t display_width(std::string_view utf8);
// `text` followed by blanks up to `width` characters.
std::string padded(std::string_view text, std::size_t width);

}  // namespace modara
