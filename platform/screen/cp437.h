#pragma once
// Code page 437: each of the 256 bytes and the Unicode glyph the PC shows for it,
// the control codes 0-31 and 127 included (14 is a note sign, 22 a thick bar).
#include <cstdint>
#include <string>

namespace platform::cp437 {

// The Unicode code point shown for byte `b`. Byte 0 shows as a blank.
char32_t to_unicode(std::uint8_t b);
// The glyph of byte `b` as UTF-8.
const std::string& to_utf8(std::uint8_t b);

}  // namespace platform::cp437
