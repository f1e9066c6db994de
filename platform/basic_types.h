#pragma once
// The small value types every part of the platform shares.
#include <cstdint>

namespace platform {

// One byte character, kept apart from integers so the two never mix.
struct Char {
  std::uint8_t code = 0;
  friend bool operator==(const Char&, const Char&) = default;
};

// A size in character cells: of the screen (80x25 by default), a terminal or a box.
struct ScreenSize {
  int rows = 25;
  int cols = 80;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// A cell's place: 0-based row and column, on the screen or in a window's interior.
struct Position {
  int row = 0;
  int col = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

// The hardware cursor's shape as PC scan lines; start above end shows a cursor, a start line
// with bit 5 set (32 and above) hides it.
struct CursorShape {
  int start_line = 6;
  int end_line = 7;
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

}  // namespace platform
