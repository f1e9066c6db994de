#pragma once
// Text for the command line: catalogue strings (code page 437) as UTF-8, widths in
// characters rather than bytes, and case-blind comparison of ASCII letters.
#include <string>
#include <string_view>

namespace modara {

// The glyphs of a code-page-437 string, as UTF-8.
std::string utf8_of(std::string_view cp437);
// Characters in a UTF-8 string: every byte that does not continue a sequence.
std::size_t display_width(std::string_view utf8);
// `text` followed by blanks up to `width` characters.
std::string padded(std::string_view text, std::size_t width);
// ASCII letters in lower case, other bytes as they are.
std::string lower_case(std::string_view text);

}  // namespace modara
