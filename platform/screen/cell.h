#pragma once
// One character cell of the PC text screen: a code-page-437 byte and an attribute byte
// (bits 0-3 foreground with bit 3 intensity, bits 4-6 background, bit 7 blink).
#include <cstdint>

namespace platform {

// Light grey on black: the plain screen, before any window opens.
inline constexpr std::uint8_t kPlainAttr = 7;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = kPlainAttr;
  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace platform
