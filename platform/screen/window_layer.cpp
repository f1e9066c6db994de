#include "platform/screen/window_layer.h"

#include <algorithm>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

constexpr int kTabStop = 8;

[[noreturn]] void fail(int number, const std::string& what) { throw RunTimeError(number, what); }

bool framed(const WindowParams& p) { return p.frame_attr != 0; }

// Whether `length` (at least `min_length`) cells from `start` lie within 0 to `limit`.
// Compared by subtraction, so that no sum of two far-out values can overflow.
bool fits(int start, int length, int min_length, int limit) {
  return start >= 0 && start <= limit && length >= min_length && length <= limit - start;
}

std::uint8_t byte(char c) { return static_cast<std::uint8_t>(c); }

bool in_box(const WindowParams& p, int row, int col) {
  return row >= p.row && row < p.row + p.height && col >= p.col && col < p.col + p.width;
}

// Where the screen cell at `row`, `col` lies in a box's saved cells, row by row.
std::size_t box_index(const WindowParams& p, int row, int col) {
  return static_cast<std::size_t>(row - p.row) * static_cast<std::size_t>(p.width) +
         static_cast<std::size_t>(col - p.col);
}

// What `at` gives for each cell of a box, row by row.
template <typename T, typename At>
std::vector<T> copy_box(const WindowParams& p, At at) {
  std::vector<T> cells;
  cells.reserve(static_cast<std::size_t>(p.height) * static_cast<std::size_t>(p.width));
  for (int r = p.row; r < p.row + p.height; ++r) {
    for (int c = p.col; c < p.col + p.width; ++c) cells.push_back(at(r, c));
  }
  return cells;
}

}  // namespace

Rectangle interior_of(const WindowParams& p) {
  const int inset = framed(p) ? 1 : 0;
  return {{p.row + inset, p.col + inset}, {p.height - 2 * inset, p.width - 2 * inset}};
}

WindowLayer::WindowLayer(ScreenSize size)
    : screen_(size), owners_(static_cast<std::size_t>(size.rows) * static_cast<std::size_t>(size.cols), 0) {
  plain_.params = WindowParams{0, kPlainAttr, 0, "", 0, 0, size.rows, size.cols, true, kCentredTitle,
                               kSingleBorder};
  screen_.fill(Cell{' ', kPlainAttr});
}

// --- lookups ---------------------------------------------------------------------------

std::optional<std::size_t> WindowLayer::find(int number) const {
  for (std::size_t i = stack_.size(); i-- > 0;) {
    if (stack_[i].params.number == number) return i;
  }
  return std::nullopt;
}

void WindowLayer::check_number(int number) const {
  if (number < kFirstWindowNumber || number > kLastWindowNumber) {
    fail(error::kBadWindowNumber, "window number " + std::to_string(number) + " is outside 1 to 127");
  }
}

WindowLayer::Window& WindowLayer::active_window() { return active_ ? stack_[*active_] : plain_; }

const WindowLayer::Window& WindowLayer::active_window() const {
  return active_ ? stack_[*active_] : plain_;
}

std::optional<int> WindowLayer::active() const {
  if (!active_) return std::nullopt;
  return stack_[*active_].params.number;
}

bool WindowLayer::exists(int number) const { return find(number).has_value(); }

WindowParams WindowLayer::parameters() const { return active_window().params; }

// --- opening and closing ---------------------------------------------------------------

void WindowLayer::open(const WindowParams& params) {
  check_number(params.number);
  if (params.border.size() != 6) {
    fail(error::kBadBorder, "window " + std::to_string(params.number) + ": border text has " +
                                std::to_string(params.border.size()) + " characters, not 6");
  }
  const int min_size = framed(params) ? 3 : 1;
  if (!fits(params.row, params.height, min_size, screen_.rows()) ||
      !fits(params.col, params.width, min_size, screen_.cols())) {
    fail(error::kBoxOffScreen,
         "window " + std::to_string(params.number) + " at row " + std::to_string(params.row) +
             ", column " + std::to_string(params.col) + ", " + std::to_string(params.height) + " rows by " +
             std::to_string(params.width) + " columns does not fit on the " +
             std::to_string(screen_.rows()) + "x" + std::to_string(screen_.cols()) + " screen" +
             (framed(params) ? " (a framed window needs at least 3 rows and 3 columns)" : ""));
  }
  if (stack_.size() >= static_cast<std::size_t>(kMaxWindows)) {
    fail(error::kTooManyWindows, "window " + std::to_string(params.number) + " would be the " +
                                     std::to_string(kMaxWindows + 1) + "th open window");
  }
  Window w;
  w.params = params;
  w.id = next_id_++;
  w.under = save_box(params);
  w.under_owners = save_owners(params);
  stack_.push_back(std::move(w));
  active_ = stack_.size() - 1;
  Window& opened = stack_.back();
  if (framed(params)) draw_frame(opened);
  if (params.clear) {
    scroll_window(opened, interior().size.rows, 0);
  }
  opened.cursor = {0, 0};
}

void WindowLayer::open(int number, int screen_attr, int frame_attr, std::string title, int row, int col,
                       int height, int width) {
  open(WindowParams{number, screen_attr, frame_attr, std::move(title), row, col, height, width, true,
                    kCentredTitle, kSingleBorder});
}

void WindowLayer::shift(int number) {
  check_number(number);
  std::optional<std::size_t> target = find(number);
  if (!target) fail(error::kBadWindowNumber, "shift to window " + std::to_string(number) + ", which is not open");
  if (active_ == target) return;
  if (active_) stack_[*active_].image = save_box(stack_[*active_].params);
  Window& w = stack_[*target];
  if (w.image) restore_image(w);
  active_ = target;
}

void WindowLayer::go_to(int number) {
  check_number(number);
  std::optional<std::size_t> target = find(number);
  if (!target) fail(error::kBadWindowNumber, "go to window " + std::to_string(number) + ", which is not open");
  active_ = target;
}

void WindowLayer::remove(int number, bool refresh) {
  if (number < kFirstWindowNumber || number > kLastWindowNumber) {
    fail(error::kBadRemoveNumber, "remove window " + std::to_string(number) + ": outside 1 to 127");
  }
  std::optional<std::size_t> index = find(number);
  if (!index) return;
  take_off_screen(*index, refresh);
  stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(*index));
  if (!active_) return;
  if (*active_ == *index) {
    // The window beneath the removed one takes over.
    active_ = *index == 0 ? std::nullopt : std::optional<std::size_t>(*index - 1);
  } else if (*active_ > *index) {
    --*active_;
  }
}

void WindowLayer::remove_active() {
  if (!active_) return;
  std::size_t index = *active_;
  take_off_screen(index, true);
  stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(index));
  active_ = index == 0 ? std::nullopt : std::optional<std::size_t>(index - 1);
}

void WindowLayer::remove_all() {
  stack_.clear();
  active_.reset();
  screen_.fill(Cell{' ', kPlainAttr});
  std::fill(owners_.begin(), owners_.end(), 0);
  plain_.cursor = {0, 0};
}

// --- frame -----------------------------------------------------------------------------

void WindowLayer::reframe(int frame_attr, std::string title, int title_pos, const BorderChars& border) {
  if (border.size() != 6) {
    fail(error::kBadBorder, "frame: border text has " + std::to_string(border.size()) + " characters, not 6");
  }
  Window& w = active_window();
  if (!active_) return;  // the plain screen has no frame
  // A window keeps the interior it was opened with; a frame can be redrawn, not added.
  if (!framed(w.params)) return;
  w.params.frame_attr = frame_attr == 0 ? w.params.frame_attr : frame_attr;
  w.params.title = std::move(title);
  w.params.title_pos = title_pos;
  w.params.border = border;
  draw_frame(w);
}

void WindowLayer::draw_frame(const Window& w) {
  const WindowParams& p = w.params;
  const auto attr = static_cast<std::uint8_t>(p.frame_attr);
  const int top = p.row;
  const int bottom = p.row + p.height - 1;
  const int left = p.col;
  const int right = p.col + p.width - 1;
  auto set = [&](int r, int c, char ch) { paint(r, c, Cell{byte(ch), attr}, w.id); };
  set(top, left, p.border[0]);
  set(top, right, p.border[1]);
  set(bottom, left, p.border[2]);
  set(bottom, right, p.border[3]);
  for (int c = left + 1; c < right; ++c) {
    set(top, c, p.border[4]);
    set(bottom, c, p.border[4]);
  }
  for (int r = top + 1; r < bottom; ++r) {
    set(r, left, p.border[5]);
    set(r, right, p.border[5]);
  }
  // The title sits in the top line between the corners, cut to fit there.
  const int inner = interior_of(p).size.cols;
  const int len = std::min(static_cast<int>(p.title.size()), inner);
  int start = 0;
  if (p.title_pos == kCentredTitle || p.title_pos == -1) {
    start = (inner - len) / 2;
  } else {
    start = std::clamp(p.title_pos, 0, inner - len);
  }
  for (int i = 0; i < len; ++i) set(top, left + 1 + start + i, p.title[static_cast<std::size_t>(i)]);
}

// --- interior --------------------------------------------------------------------------

void WindowLayer::put(const Window& w, int row, int col, std::uint8_t ch) {
  const Position origin = interior_of(w.params).origin;
  paint(origin.row + row, origin.col + col, Cell{ch, static_cast<std::uint8_t>(w.params.screen_attr)}, w.id);
}

void WindowLayer::scroll_window(Window& w, int rows, int cols) {
  const Rectangle in = interior_of(w.params);
  const int height = in.size.rows;
  const int width = in.size.cols;
  // A distance of the window's size or more clears it; clamped first, so that none can overflow.
  rows = std::clamp(rows, -height, height);
  cols = std::clamp(cols, -width, width);
  const int top = in.origin.row;
  const int left = in.origin.col;
  const Cell blank{' ', static_cast<std::uint8_t>(w.params.screen_attr)};
  std::vector<Cell> moved(static_cast<std::size_t>(height) * static_cast<std::size_t>(width), blank);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const int from_r = r + rows;
      const int from_c = c + cols;
      if (from_r >= 0 && from_r < height && from_c >= 0 && from_c < width) {
        moved[static_cast<std::size_t>(r * width + c)] = screen_.at(top + from_r, left + from_c);
      }
    }
  }
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) screen_.at(top + r, left + c) = moved[static_cast<std::size_t>(r * width + c)];
    own(top + r, left, width, w.id);
  }
}

void WindowLayer::clear() {
  Window& w = active_window();
  scroll_window(w, interior_of(w.params).size.rows, 0);
  w.cursor = {0, 0};
}

void WindowLayer::scroll(int rows, int cols) { scroll_window(active_window(), rows, cols); }

void WindowLayer::write_char(Window& w, std::uint8_t ch) {
  const ScreenSize size = interior_of(w.params).size;
  const int height = size.rows;
  const int width = size.cols;
  Position& at = w.cursor;
  auto new_line = [&] {
    at.col = 0;
    if (at.row + 1 >= height) {
      scroll_window(w, 1, 0);
      at.row = height - 1;
    } else {
      ++at.row;
    }
  };
  if (ch == '\n') {
    new_line();
    return;
  }
  if (at.col >= width) new_line();
  if (ch == '\t') {
    const int stop = std::min(width, (at.col / kTabStop + 1) * kTabStop);
    while (at.col < stop) put(w, at.row, at.col++, ' ');
    return;
  }
  put(w, at.row, at.col++, ch);
}

void WindowLayer::write(std::string_view text) {
  Window& w = active_window();
  for (char c : text) write_char(w, byte(c));
}

void WindowLayer::write(char c) { write_char(active_window(), byte(c)); }

void WindowLayer::field(int row, int col, int len, std::string_view text) {
  const Rectangle in = interior();
  if (!fits(row, 1, 1, in.size.rows) || !fits(col, len, 0, in.size.cols)) {
    fail(error::kOutsideWindow, "field of " + std::to_string(len) + " characters at row " + std::to_string(row) +
                                    ", column " + std::to_string(col) + " lies outside the " +
                                    std::to_string(in.size.rows) + "x" + std::to_string(in.size.cols) +
                                    " window");
  }
  const Window& w = active_window();
  const int screen_row = in.origin.row + row;
  const int screen_col = in.origin.col + col;
  const auto attr = static_cast<std::uint8_t>(w.params.screen_attr);
  for (int i = 0; i < len; ++i) {
    const std::uint8_t ch = i < static_cast<int>(text.size()) ? byte(text[static_cast<std::size_t>(i)]) : ' ';
    screen_.at(screen_row, screen_col + i) = Cell{ch, attr};
  }
  own(screen_row, screen_col, len, w.id);
}

void WindowLayer::field_attr(int row, int col, int len, int attr) {
  const Rectangle in = interior();
  if (!fits(row, 1, 1, in.size.rows) || !fits(col, len, 0, in.size.cols)) {
    fail(error::kOutsideWindow, "field attribute of " + std::to_string(len) + " cells at row " +
                                    std::to_string(row) + ", column " + std::to_string(col) +
                                    " lies outside the window");
  }
  const int screen_row = in.origin.row + row;
  const int screen_col = in.origin.col + col;
  for (int i = 0; i < len; ++i) screen_.at(screen_row, screen_col + i).attr = static_cast<std::uint8_t>(attr);
  own(screen_row, screen_col, len, active_window().id);
}

void WindowLayer::set_cursor(int row, int col) {
  const ScreenSize inner = interior().size;
  if (row < 0 || row >= inner.rows || col < 0 || col >= inner.cols) {
    fail(error::kOutsideWindow, "cursor at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                    " lies outside the " + std::to_string(inner.rows) + "x" +
                                    std::to_string(inner.cols) + " window");
  }
  active_window().cursor = {row, col};
}

Position WindowLayer::cursor() const {
  const Position at = active_window().cursor;
  // After the last column the cursor waits there until the next character wraps.
  return {at.row, std::min(at.col, interior().size.cols - 1)};
}

bool WindowLayer::wrap_pending() const { return active_window().cursor.col >= interior().size.cols; }

Position WindowLayer::screen_cursor() const {
  const Position origin = interior().origin;
  const Position at = cursor();
  return {origin.row + at.row, origin.col + at.col};
}

// --- saved screen areas ----------------------------------------------------------------

std::vector<Cell> WindowLayer::save_box(const WindowParams& p) const {
  return copy_box<Cell>(p, [&](int r, int c) { return screen_.at(r, c); });
}

std::vector<WindowLayer::Owner> WindowLayer::save_owners(const WindowParams& p) const {
  return copy_box<Owner>(p, [&](int r, int c) { return owners_[cell_index(r, c)]; });
}

void WindowLayer::restore_image(const Window& w) {
  const WindowParams& p = w.params;
  std::size_t i = 0;
  for (int r = p.row; r < p.row + p.height; ++r) {
    for (int c = p.col; c < p.col + p.width; ++c) paint(r, c, (*w.image)[i++], w.id);
  }
}

// Takes the window stack_[index] off the screen, for its removal, cell by cell of its box.
// Where a newer window saved this window's cell as what lay under it, that becomes what lay
// under this one. Where this window is what shows, what lay under it comes back (with
// `refresh`), or the newer window it was painted over, when that has an image to show.
// Everywhere else the screen stays as it is.
void WindowLayer::take_off_screen(std::size_t index, bool refresh) {
  const Window& gone = stack_[index];
  const WindowParams& p = gone.params;
  std::size_t i = 0;
  for (int r = p.row; r < p.row + p.height; ++r) {
    for (int c = p.col; c < p.col + p.width; ++c, ++i) {
      const Window* covered = nullptr;  // the newest newer window whose box holds the cell
      for (std::size_t j = index + 1; j < stack_.size(); ++j) {
        Window& newer = stack_[j];
        if (!in_box(newer.params, r, c)) continue;
        covered = &newer;
        const std::size_t at = box_index(newer.params, r, c);
        if (newer.under_owners[at] != gone.id) continue;
        if (refresh) newer.under[at] = gone.under[i];
        newer.under_owners[at] = gone.under_owners[i];
      }
      if (owner_at(r, c) != gone.id) continue;
      if (!refresh) {
        owner_at(r, c) = gone.under_owners[i];
      } else if (covered != nullptr && covered->image) {
        paint(r, c, (*covered->image)[box_index(covered->params, r, c)], covered->id);
      } else {
        paint(r, c, gone.under[i], gone.under_owners[i]);
      }
    }
  }
}

void WindowLayer::paint(int row, int col, Cell cell, Owner owner) {
  screen_.at(row, col) = cell;
  owner_at(row, col) = owner;
}

WindowLayer::Owner& WindowLayer::owner_at(int row, int col) { return owners_[cell_index(row, col)]; }

void WindowLayer::own(int row, int col, int len, Owner owner) {
  std::fill_n(owners_.begin() + static_cast<std::ptrdiff_t>(cell_index(row, col)), len, owner);
}

std::size_t WindowLayer::cell_index(int row, int col) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(screen_.cols()) + static_cast<std::size_t>(col);
}

}  // namespace platform
