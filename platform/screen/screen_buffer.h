#pragma once
// The virtual text screen: Rows x Cols cells. 80x25 by default; the other PC text modes
// (43 and 50 rows, 132 columns) are selectable so that every layout can be checked.
#include <string>
#include <vector>

#include "platform/basic_types.h"
#include "platform/screen/cell.h"

namespace platform {

class ScreenBuffer {
 public:
  explicit ScreenBuffer(ScreenSize size = {});

  ScreenSize size() const { return size_; }
  int rows() const { return size_.rows; }
  int cols() const { return size_.cols; }

  Cell& at(int row, int col) { return cells_[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }

  void fill(Cell cell);

  // Row `row` as UTF-8 text, each byte shown as its code-page-437 glyph.
  std::string row_text(int row) const;
  // Columns [col, col + len) of row `row` as UTF-8 text.
  std::string text(int row, int col, int len) const;
  // The whole screen, one line per row.
  std::string dump() const;

  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(size_.cols) +
           static_cast<std::size_t>(col);
  }

  ScreenSize size_;
  std::vector<Cell> cells_;
};

}  // namespace platform
