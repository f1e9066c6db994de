#pragma once
// The window layer: overlapping text windows painted onto one screen.
//
// Rules of the model:
//  - Open windows form a stack in the order they were opened, at most 49. Shifting and
//    going to a window never reorder it; "beneath" always means "opened earlier".
//  - Every window paints straight onto the screen. When a window opens, the screen under
//    its box is saved; when it goes, that saved screen is put back where the window itself
//    is what shows. Every other open window stays on the screen as it is, and what lay under
//    the window that went takes its place in theirs, to show when they go in turn.
//  - Shifting away from the active window saves its image (what its box shows now). Shifting
//    to a window repaints the image it had when it was last shifted away from, over whatever
//    covers it; a window that was never shifted away from has no image and is not repainted.
//    The window shifted to becomes active.
//  - Going to a window makes it active and repaints nothing.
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
  std::size_t open_count() const { return stack_.size(); }
  bool exists(int number) const;

  // Saves the active window's image, repaints the saved image of the newest window
  // `number` (if it has one) and makes it active (1203 when not open).
  void shift(int number);
  // Makes the newest window `number` active without repainting (1203 when not open).
  void go_to(int number);
  // Removes the newest window `number`, putting back the screen under it when `refresh`
  // (when not, what it shows stays on the screen).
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
  // Which window painted a screen cell last: each window's own number for it, never reused;
  // 0 for the plain screen.
  using Owner = std::uint32_t;

  struct Window {
    WindowParams params;
    Owner id = 0;
    std::vector<Cell> under;                 // the screen under its box when it opened
    std::vector<Owner> under_owners;         // and who had painted each of those cells
    std::optional<std::vector<Cell>> image;  // its box when it was last shifted away from
    Position cursor;  // past the last column while a wrap waits for the next character
  };

  Window& active_window();
  const Window& active_window() const;
  std::optional<std::size_t> find(int number) const;  // index of the newest window `number`
  void check_number(int number) const;

  std::vector<Cell> save_box(const WindowParams& p) const;
  std::vector<Owner> save_owners(const WindowParams& p) const;
  void restore_image(const Window& w);
  void take_off_screen(std::size_t index, bool refresh);
  void paint(int row, int col, Cell cell, Owner owner);
  Owner& owner_at(int row, int col);
  // Marks `len` cells of a row, from `row`, `col`, as painted by `owner`.
  void own(int row, int col, int len, Owner owner);
  std::size_t cell_index(int row, int col) const;
  void draw_frame(const Window& w);
  void put(const Window& w, int row, int col, std::uint8_t ch);
  void scroll_window(Window& w, int rows, int cols);
  void write_char(Window& w, std::uint8_t ch);

  ScreenBuffer screen_;
  std::vector<Owner> owners_;  // for every cell of the screen
  Owner next_id_ = 1;
  Window plain_;  // the plain screen, active while no window is
  std::vector<Window> stack_;
  std::optional<std::size_t> active_;  // index into stack_; nothing = the plain screen
};

}  // namespace platform
