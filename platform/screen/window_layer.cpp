/*
 * Keeps one picture per window and a shared screen, with an owner id for each screen cell telling
 * whose picture shows there. Output goes to the active window, is turned from interior into screen
 * positions and ends in set_cell, which changes the screen only where that window is the owner.
 * Raising copies a whole picture to the screen and claims its cells; removal with refresh hands
 * them to the highest-raised picture left. Stack order decides lookups and which window becomes
 * active next, raise order what shows.
 */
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
  // With a limit of 80, start 70 takes length 10 but not 11. Start 80 passes only with length 0,
  // where `min_length` allows that.
  return start >= 0 && start <= limit && length >= min_length && length <= limit - start;
}

// Bytes from 0x80 up, such as the border characters, must stay 128 to 255 even where char is
// signed.
std::uint8_t byte(char c) { return static_cast<std::uint8_t>(c); }

bool in_box(const WindowParams& p, int row, int col) {
  return row >= p.row && row < p.row + p.height && col >= p.col && col < p.col + p.width;
}

// Where the screen cell at `row`, `col` lies in a box's picture, row by row.
std::size_t box_index(const WindowParams& p, int row, int col) {
  // In a box at row 2, column 5, 10 wide, the screen cell 3,7 is entry 1 * 10 + 2 = 12.
  return static_cast<std::size_t>(row - p.row) * static_cast<std::size_t>(p.width) +
         static_cast<std::size_t>(col - p.col);
}

}  // namespace

Rectangle interior_of(const WindowParams& p) {
  const int inset = framed(p) ? 1 : 0;
  // A framed box of 5 rows by 20 columns at 2,3 has an interior of 3 by 18 at 3,4.
  return {{p.row + inset, p.col + inset}, {p.height - 2 * inset, p.width - 2 * inset}};
}

WindowLayer::WindowLayer(ScreenSize size)
    : screen_(size), owners_(static_cast<std::size_t>(size.rows) * static_cast<std::size_t>(size.cols), 0) {
  // The plain screen is a frameless window over the whole screen, so the same writing and
  // scrolling code serves it. Its id 0 matches the initial owners, and its raise number 0 lies
  // below that of every opened window.
  plain_.params = WindowParams{0, kPlainAttr, 0, "", 0, 0, size.rows, size.cols, true, kCentredTitle,
                               kSingleBorder};
  plain_.picture.assign(owners_.size(), Cell{' ', kPlainAttr});
  screen_.fill(Cell{' ', kPlainAttr});
}

// --- lookups ---------------------------------------------------------------------------

std::optional<std::size_t> WindowLayer::find(int number) const {
  // Counts down so that the newest window wins when a number repeats. Testing before the decrement
  // keeps the unsigned index from wrapping into the body, also on an empty stack.
  for (std::size_t i = stack_.size(); i-- > 0;) {
    if (!stack_[i].left_behind && stack_[i].params.number == number) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> WindowLayer::index_of(Owner id) const {
  // Matches left-behind pictures too, as it looks at the id alone.
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    if (stack_[i].id == id) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> WindowLayer::beneath(std::size_t index) const {
  // Starts just below `index`, so the bottom entry has nothing beneath it. Left-behind pictures
  // are skipped because they cannot become active.
  for (std::size_t i = index; i-- > 0;) {
    if (!stack_[i].left_behind) return i;
  }
  return std::nullopt;
}

void WindowLayer::check_number(int number) const {
  if (number < kFirstWindowNumber || number > kLastWindowNumber) {
    fail(error::kBadWindowNumber, "window number " + std::to_string(number) + " is outside 1 to 127");
  }
}

WindowLayer::Window& WindowLayer::active_window() {
  // The lookup is dereferenced unchecked: every removal moves `active_` on or resets it, so its id
  // is in the stack. The reference points into the stack and must not be kept across an open or a
  // removal.
  return active_ ? stack_[*index_of(*active_)] : plain_;
}

const WindowLayer::Window& WindowLayer::active_window() const {
  return active_ ? stack_[*index_of(*active_)] : plain_;
}

std::optional<int> WindowLayer::active() const {
  if (!active_) return std::nullopt;
  return active_window().params.number;
}

std::size_t WindowLayer::open_count() const {
  // Left-behind pictures do not count towards the limit on open windows, though they remain in the
  // stack.
  return static_cast<std::size_t>(
      std::count_if(stack_.begin(), stack_.end(), [](const Window& w) { return !w.left_behind; }));
}

bool WindowLayer::exists(int number) const { return find(number).has_value(); }

WindowParams WindowLayer::parameters() const { return active_window().params; }

// --- opening and closing ---------------------------------------------------------------

void WindowLayer::open(const WindowParams& params) {
  // All checks come before the first change, so a refused window leaves the stack, the screen and
  // the active window as they were.
  check_number(params.number);
  if (params.border.size() != 6) {
    fail(error::kBadBorder, "window " + std::to_string(params.number) + ": border text has " +
                                std::to_string(params.border.size()) + " characters, not 6");
  }
  // With 3 rows and 3 columns a framed box still has one interior cell; the cursor code relies on
  // an interior that is never empty.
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
  if (open_count() >= static_cast<std::size_t>(kMaxWindows)) {
    fail(error::kTooManyWindows, "window " + std::to_string(params.number) + " would be the " +
                                     std::to_string(kMaxWindows + 1) + "th open window");
  }
  Window w;
  w.params = params;
  // Numbers may repeat, so ownership and the active window are tracked by this id instead.
  w.id = next_id_++;
  // An uncleared window starts as what the screen shows under it.
  w.picture.reserve(static_cast<std::size_t>(params.height) * static_cast<std::size_t>(params.width));
  // Copied row by row, the order box_index expects, and before the raise, so raising an uncleared
  // window changes nothing visible by itself.
  for (int r = params.row; r < params.row + params.height; ++r) {
    for (int c = params.col; c < params.col + params.width; ++c) w.picture.push_back(screen_.at(r, c));
  }
  stack_.push_back(std::move(w));
  // Taken only after the push, which may move the stack's elements.
  Window& opened = stack_.back();
  active_ = opened.id;
  // Must come before the frame and the clearing: both draw through set_cell, which reaches the
  // screen only for cells the window already owns.
  raise(opened);
  if (framed(params)) draw_frame(opened);
  // Scrolling by the full interior height brings in nothing but blanks in the window's attribute
  // and leaves the frame alone.
  if (params.clear) scroll_window(opened, interior_of(params).size.rows, 0);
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
  Window& w = stack_[*target];
  active_ = w.id;
  // Only the painting order changes. The window keeps its place in the stack, so the one beneath
  // it stays the same.
  raise(w);
}

void WindowLayer::go_to(int number) {
  check_number(number);
  std::optional<std::size_t> target = find(number);
  if (!target) fail(error::kBadWindowNumber, "go to window " + std::to_string(number) + ", which is not open");
  active_ = stack_[*target].id;
}

void WindowLayer::go_to_plain_screen() { active_.reset(); }

void WindowLayer::remove(int number, bool refresh) {
  // Checked here and not through check_number, because a bad number in a removal has its own error
  // number.
  if (number < kFirstWindowNumber || number > kLastWindowNumber) {
    fail(error::kBadRemoveNumber, "remove window " + std::to_string(number) + ": outside 1 to 127");
  }
  std::optional<std::size_t> index = find(number);
  if (!index) return;
  // Settled before the erase, which shifts later entries and would make these indexes stale.
  // Removing a window that is not active leaves the active one as it is.
  if (active_ == stack_[*index].id) {
    // The window beneath the removed one takes over.
    const std::optional<std::size_t> under = beneath(*index);
    active_ = under ? std::optional<Owner>(stack_[*under].id) : std::nullopt;
  }
  if (refresh) {
    erase(*index);
  } else {
    // The entry keeps its id, raise number and picture, so it can show again when something
    // covering it goes. Only remove_all drops it.
    stack_[*index].left_behind = true;
  }
}

void WindowLayer::remove_active() {
  if (!active_) return;
  const std::size_t index = *index_of(*active_);
  const std::optional<std::size_t> under = beneath(index);
  active_ = under ? std::optional<Owner>(stack_[*under].id) : std::nullopt;
  // Always refreshes: unlike remove, this leaves no picture behind.
  erase(index);
}

// Left-behind pictures and text on the plain screen go too. Picture, screen and owners are reset
// together so that they still agree; the id and raise counters run on.
void WindowLayer::remove_all() {
  stack_.clear();
  active_.reset();
  std::fill(plain_.picture.begin(), plain_.picture.end(), Cell{' ', kPlainAttr});
  screen_.fill(Cell{' ', kPlainAttr});
  std::fill(owners_.begin(), owners_.end(), 0);
  plain_.cursor = {0, 0};
}

void WindowLayer::erase(std::size_t index) {
  // Moved out of the stack before the repaint, so that the search for what shows now cannot pick
  // the removed window again.
  const Window gone = std::move(stack_[index]);
  stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(index));
  take_off_screen(gone);
}

// --- painting order --------------------------------------------------------------------

void WindowLayer::raise(Window& w) {
  // A counter that only goes up puts this window above all earlier raises without renumbering
  // them.
  w.raised = next_raise_++;
  const WindowParams& p = w.params;
  std::size_t i = 0;
  for (int r = p.row; r < p.row + p.height; ++r) {
    for (int c = p.col; c < p.col + p.width; ++c) {
      // The loops follow the picture's storage order, so a running index suffices. Cell and owner
      // change together; otherwise later writes would go to the wrong place.
      screen_.at(r, c) = w.picture[i++];
      owners_[cell_index(r, c)] = w.id;
    }
  }
}

// Where the window that went showed, the highest-raised picture left there shows now, or
// the plain screen.
void WindowLayer::take_off_screen(const Window& gone) {
  const WindowParams& p = gone.params;
  for (int r = p.row; r < p.row + p.height; ++r) {
    for (int c = p.col; c < p.col + p.width; ++c) {
      const std::size_t at = cell_index(r, c);
      // A cell owned by another picture already shows the right content.
      if (owners_[at] != gone.id) continue;
      // Any stacked picture covering the cell beats the plain screen, left-behind ones included.
      // If two raised as 3 and 5 cover it, the one with 5 shows, whatever their stack order.
      const Window* top = &plain_;
      for (const Window& w : stack_) {
        if (w.raised > top->raised && in_box(w.params, r, c)) top = &w;
      }
      owners_[at] = top->id;
      screen_.at(r, c) = top->picture[box_index(top->params, r, c)];
    }
  }
}

Cell& WindowLayer::picture_at(Window& w, int row, int col) { return w.picture[box_index(w.params, row, col)]; }

void WindowLayer::set_cell(Window& w, int row, int col, Cell cell) {
  // The picture changes even where the window is covered, so the write appears once the cover is
  // removed or this window is raised.
  picture_at(w, row, col) = cell;
  const std::size_t at = cell_index(row, col);
  if (owners_[at] == w.id) screen_.at(row, col) = cell;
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
  // An attribute of 0 keeps the present one. Storing 0 would mark the window as frameless and
  // widen its interior over the frame cells.
  w.params.frame_attr = frame_attr == 0 ? w.params.frame_attr : frame_attr;
  w.params.title = std::move(title);
  w.params.title_pos = title_pos;
  w.params.border = border;
  draw_frame(w);
}

// The border is drawn first and the title over it, so redrawing the whole top line also wipes out
// a longer old title.
void WindowLayer::draw_frame(Window& w) {
  const WindowParams& p = w.params;
  const auto attr = static_cast<std::uint8_t>(p.frame_attr);
  const int top = p.row;
  const int bottom = p.row + p.height - 1;
  const int left = p.col;
  const int right = p.col + p.width - 1;
  auto set = [&](int r, int c, char ch) { set_cell(w, r, c, Cell{byte(ch), attr}); };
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
    // With 18 columns between the corners, a title of 5 starts at (18 - 5) / 2 = 6; one of 30 is
    // cut to 18 and starts at 0.
    start = (inner - len) / 2;
  } else {
    // A position too far right slides back until the title fits: 16 becomes 13 for a title of 5 in
    // 18 columns. `len` never exceeds `inner`, so the upper bound is not negative.
    start = std::clamp(p.title_pos, 0, inner - len);
  }
  for (int i = 0; i < len; ++i) set(top, left + 1 + start + i, p.title[static_cast<std::size_t>(i)]);
}

// --- interior --------------------------------------------------------------------------

void WindowLayer::put(Window& w, int row, int col, std::uint8_t ch) {
  // Takes an interior position without checking it, while set_cell takes a screen position;
  // callers keep it in range.
  const Position origin = interior_of(w.params).origin;
  set_cell(w, origin.row + row, origin.col + col, Cell{ch, static_cast<std::uint8_t>(w.params.screen_attr)});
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
  // Built aside so that no cell is overwritten before it has been read, whatever the direction.
  // Cells with no source keep the blank.
  std::vector<Cell> moved(static_cast<std::size_t>(height) * static_cast<std::size_t>(width), blank);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      // A positive distance reads from further down or right, so content moves up or left: with
      // `rows` 1, row 0 receives row 1 and the last row goes blank.
      const int from_r = r + rows;
      const int from_c = c + cols;
      if (from_r >= 0 && from_r < height && from_c >= 0 && from_c < width) {
        moved[static_cast<std::size_t>(r * width + c)] = picture_at(w, top + from_r, left + from_c);
      }
    }
  }
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) set_cell(w, top + r, left + c, moved[static_cast<std::size_t>(r * width + c)]);
  }
}

void WindowLayer::clear() {
  Window& w = active_window();
  scroll_window(w, interior_of(w.params).size.rows, 0);
  w.cursor = {0, 0};
}

// Moves cells only; the cursor keeps its position in the interior.
void WindowLayer::scroll(int rows, int cols) { scroll_window(active_window(), rows, cols); }

void WindowLayer::write_char(Window& w, std::uint8_t ch) {
  const ScreenSize size = interior_of(w.params).size;
  const int height = size.rows;
  const int width = size.cols;
  Position& at = w.cursor;
  auto new_line = [&] {
    at.col = 0;
    // On the bottom line the text moves up instead of the cursor moving down.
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
  // Wrapping waits for a further character, so filling the bottom line does not scroll at once. A
  // '\n' after a full line was handled above and therefore gives one line break, not two.
  if (at.col >= width) new_line();
  if (ch == '\t') {
    // From column 3 a tab blanks columns 3 to 7 and stops at 8. In a 20-column interior, column 17
    // goes to 20 instead of 24, which leaves a wrap pending.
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
  // The row is tested as a length of 1, so it must be below the row count. A `len` of 0 passes and
  // draws nothing. The cursor is not moved.
  if (!fits(row, 1, 1, in.size.rows) || !fits(col, len, 0, in.size.cols)) {
    fail(error::kOutsideWindow, "field of " + std::to_string(len) + " characters at row " + std::to_string(row) +
                                    ", column " + std::to_string(col) + " lies outside the " +
                                    std::to_string(in.size.rows) + "x" + std::to_string(in.size.cols) +
                                    " window");
  }
  Window& w = active_window();
  const int screen_row = in.origin.row + row;
  const int screen_col = in.origin.col + col;
  const auto attr = static_cast<std::uint8_t>(w.params.screen_attr);
  for (int i = 0; i < len; ++i) {
    // The index is compared first, so a text shorter than `len` is never read past its end.
    const std::uint8_t ch = i < static_cast<int>(text.size()) ? byte(text[static_cast<std::size_t>(i)]) : ' ';
    set_cell(w, screen_row, screen_col + i, Cell{ch, attr});
  }
}

void WindowLayer::field_attr(int row, int col, int len, int attr) {
  const Rectangle in = interior();
  if (!fits(row, 1, 1, in.size.rows) || !fits(col, len, 0, in.size.cols)) {
    fail(error::kOutsideWindow, "field attribute of " + std::to_string(len) + " cells at row " +
                                    std::to_string(row) + ", column " + std::to_string(col) +
                                    " lies outside the window");
  }
  Window& w = active_window();
  const int screen_row = in.origin.row + row;
  const int screen_col = in.origin.col + col;
  for (int i = 0; i < len; ++i) {
    // Read from the window's own picture, as the screen may show another window at this place.
    Cell cell = picture_at(w, screen_row, screen_col + i);
    // The window's own attribute stays unchanged, so later writes to these cells bring it back.
    cell.attr = static_cast<std::uint8_t>(attr);
    set_cell(w, screen_row, screen_col + i, cell);
  }
}

void WindowLayer::set_cursor(int row, int col) {
  const ScreenSize inner = interior().size;
  // A column equal to the width is refused, so only writing can leave a wrap pending; setting the
  // cursor cancels one.
  if (row < 0 || row >= inner.rows || col < 0 || col >= inner.cols) {
    fail(error::kOutsideWindow, "cursor at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                    " lies outside the " + std::to_string(inner.rows) + "x" +
                                    std::to_string(inner.cols) + " window");
  }
  active_window().cursor = {row, col};
}

Position WindowLayer::cursor() const {
  // In a 10-column interior a stored column of 10 is reported as 9; wrap_pending tells this apart
  // from a cursor truly on 9.
  const Position at = active_window().cursor;
  // After the last column the cursor waits there until the next character wraps.
  return {at.row, std::min(at.col, interior().size.cols - 1)};
}

bool WindowLayer::wrap_pending() const { return active_window().cursor.col >= interior().size.cols; }

Position WindowLayer::screen_cursor() const {
  const Position origin = interior().origin;
  // Uses the limited position, so the result stays inside the interior even while a wrap is
  // pending.
  const Position at = cursor();
  return {origin.row + at.row, origin.col + at.col};
}

std::size_t WindowLayer::cell_index(int row, int col) const {
  // Counts by the screen's width, where box_index counts by the box's: on 80 columns, cell 2,5 is
  // entry 165.
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(screen_.cols()) + static_cast<std::size_t>(col);
}

}  // namespace platform
