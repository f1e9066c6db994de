#pragma once
// Catalogue strings are code page 437; what the shell shows and types is UTF-8.
#include <string>
#include <string_view>

namespace modara {

// The glyphs of a code-page-437 string, as UTF-8.
std::string utf8_of(std::string_view cp437);

}  // namespace modara
