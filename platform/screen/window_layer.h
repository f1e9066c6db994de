#pragma once
// The window layer: overlapping text windows painted onto one screen.
//
// Rules of the model:
//  - Every window keeps its own picture: the cells of its box, frame and interior. Writes,
//    fields, clears, scrolls and frames change the picture of the window they are made to,
//    and the screen wherever that window is the one that shows.
//  - The screen is always the plain screen with every open window painted over it in
//    painting order, the newest-raised last. Opening a window and shifting to it raise it
//    to the top, redrawn whole; going to a window makes it active and raises nothing, so
//    its writes show where nothing newer-raised covers it.
//  - Open windows form a stack in the order they were opened, at most 49: lookups by number
//    find the newest, and "beneath" always means "opened earlier", whatever was raised.
//  - Removing a window with refresh takes its picture off the screen: what it covered shows
//    again. Removing it without refresh leaves what it shows as it is: its picture stays
//    where it was in the painting order, no longer a window, until every window goes.
//  - Removing the active window makes the one beneath it active; with none left, the plain
//    screen is active again.
//  - Numbers run from 1 to 127 and may repeat; a lookup by number finds the newest.
//  - Before any window opens, output goes to the plain screen: the whole screen as a window
//    without a frame, in attribute 7.
// Positions are 0-based in the active window's interior.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/screen_buffer.h"

namespace platform {

using BorderChars = std::string;  // top-left, top-right, bottom-left, bottom-right, horizontal, vertical

inline const BorderChars kSingleBorder = "\xDA\xBF\xC0\xD9\xC4\xB3";
inline const BorderChars kDoubleBorder = "\xC9\xBB\xC8\xBC\xCD\xBA";
inline constexpr int kCentredTitle = 255;
inline constexpr int kMaxWindows = 49;
// Window numbers name a window's role; they run from 1 to 127.
inline constexpr int kFirstWindowNumber = 1;
inline constexpr int kLastWindowNumber = 127;
// A frame attribute of 0 draws no frame: the window's interior is the whole box.
inline constexpr int kNoFrame = 0;

struct WindowParams {
  int number = 1;
  int screen_attr = kPlainAttr;
  int frame_attr = kNoFrame;
  std::string title;
  int row = 0;
  int col = 0;
  int height = 1;
  int width = 1;
  bool clear = true;
  int title_pos = kCentredTitle;
  BorderChars border = kSingleBorder;
  friend bool operator==(const WindowParams&, const WindowParams&) = default;
};

// A block of screen cells: its top-left corner and its size.
struct Rectangle {
  Position origin;
  ScreenSize size;
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// Where a window's contents go on the screen: inside its frame, or its whole box.
Rectangle interior_of(const WindowParams& params);

class WindowLayer {
 public:
  explicit WindowLayer(ScreenSize size = {});

  const ScreenBuffer& screen() const { return screen_; }
  ScreenSize screen_size() const { return screen_.size(); }

  // Opens a window on top of the stack and makes it active (errors 1201, 1203, 1205, 1213).
  void open(const WindowParams& params);
  // The short form: cleared, title centred, single-line border.
  void open(int number, int screen_attr, int frame_attr, std::string title, int row, int col,
            int height, int width);

  // The number of the active window; nothing while the plain screen is active.
  std::optional<int> active() const;
  std::size_t open_count() const;
  bool exists(int number) const;

  // Raises the newest window `number` to the top, redrawn whole, and makes it active
  // (1203 when not open).
  void shift(int number);
  // Makes the newest window `number` active without redrawing or raising it (1203 when not
  // open).
  void go_to(int number);
  // Makes the plain screen active, under every open window.
  void go_to_plain_screen();
  // Removes the newest window `number`, showing again what it covered when `refresh` (when
  // not, what it shows stays on the screen).
  // A number that is not open is ignored; one outside 1..127 is error 1209.
  void remove(int number, bool refresh = true);
  // Removes the active window; the one beneath it becomes active.
  void remove_active();
  // Removes every window and clears the screen.
  void remove_all();

  // The active window's parameters (the plain screen gives number 0).
  WindowParams parameters() const;
  // Redraws the active window's frame with new attribute, title and border (1213).
  void reframe(int frame_attr, std::string title, int title_pos, const BorderChars& border);
  // Blanks the active window's interior in its attribute; the cursor goes to 0,0.
  void clear();
  // Scrolls the interior up by `rows` (down when negative) and left by `cols` (right when
  // negative); a distance of the window's size or more clears it.
  void scroll(int rows, int cols);

  // Writes at the cursor: tab to the next multiple of 8 columns, '\n' to a new line, a
  // character past the last column wraps first, the bottom line scrolls.
  void write(std::string_view text);
  void write(char c);
  // Writes `text` truncated or padded with blanks to `len` cells (1202 outside).
  void field(int row, int col, int len, std::string_view text);
  // Sets the attribute of `len` cells, keeping their characters (1202 outside).
  void field_attr(int row, int col, int len, int attr);

  void set_cursor(int row, int col);  // 1202 outside the interior
  // Where the next character goes, inside the interior: after a write up to the last
  // column it stays on that column until the next character wraps.
  Position cursor() const;
  // Whether a write has reached the end of the cursor's line, so that the next character
  // goes to the start of the next line.
  bool wrap_pending() const;
  // Where the hardware cursor stands on the screen.
  Position screen_cursor() const;

  // The active window's interior.
  Rectangle interior() const { return interior_of(active_window().params); }

 private:
  // Which picture a screen cell shows: each window's own number for it, never reused; 0 for
  // the plain screen.
  using Owner = std::uint32_t;

  struct Window {
    WindowParams params;
    Owner id = 0;
    std::uint64_t raised = 0;  // painting order: the highest shows
    bool left_behind = false;  // removed without refresh: a picture, no longer a window
    std::vector<Cell> picture;  // its box, row by row
    Position cursor;  // past the last column while a wrap waits for the next character
  };

  Window& active_window();
  const Window& active_window() const;
  std::optional<std::size_t> find(int number) const;  // index of the newest window `number`
  std::optional<std::size_t> index_of(Owner id) const;
  std::optional<std::size_t> beneath(std::size_t index) const;  // the open window opened before
  void check_number(int number) const;

  void raise(Window& w);
  void take_off_screen(const Window& gone);
  void erase(std::size_t index);
  // Sets a cell of `w`'s picture at a screen place, and the screen there if `w` shows there.
  void set_cell(Window& w, int row, int col, Cell cell);
  Cell& picture_at(Window& w, int row, int col);
  std::size_t cell_index(int row, int col) const;
  void draw_frame(Window& w);
  void put(Window& w, int row, int col, std::uint8_t ch);
  void scroll_window(Window& w, int rows, int cols);
  void write_char(Window& w, std::uint8_t ch);

  ScreenBuffer screen_;
  std::vector<Owner> owners_;  // for every cell of the screen
  Owner next_id_ = 1;
  std::uint64_t next_raise_ = 1;
  Window plain_;  // the plain screen, active while no window is; it shows under every window
  std::vector<Window> stack_;  // open windows and left-behind pictures, in the order opened
  std::optional<Owner> active_;  // nothing = the plain screen
};

}  // namespace platform
