/*
 * Renders the cell grid as UTF-8 by mapping each cell's byte to its glyph; attributes play no part
 * in the text.
 */
#include "platform/screen/screen_buffer.h"

#include <algorithm>

#include "platform/screen/cp437.h"

namespace platform {

ScreenBuffer::ScreenBuffer(ScreenSize size)
    : size_(size), cells_(static_cast<std::size_t>(size.rows) * static_cast<std::size_t>(size.cols)) {}

void ScreenBuffer::fill(Cell cell) { std::fill(cells_.begin(), cells_.end(), cell); }

std::string ScreenBuffer::text(int row, int col, int len) const {
  std::string out;
  // A stretch running past the right edge is cut there: on 80 columns, `col` 78 with `len` 5 gives
  // two glyphs.
  for (int c = col; c < col + len && c < size_.cols; ++c) out += cp437::to_utf8(at(row, c).ch);
  return out;
}

std::string ScreenBuffer::row_text(int row) const { return text(row, 0, size_.cols); }

std::string ScreenBuffer::dump() const {
  std::string out;
  for (int r = 0; r < size_.rows; ++r) {
    out += row_text(r);
    out += '\n';
  }
  return out;
}

}  // namespace platform
