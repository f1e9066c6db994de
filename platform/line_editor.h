#pragma once
// The line input: a one-line editor in the active window. It starts at the cursor and uses
// the rest of that window line as its field; text longer than the field scrolls sideways
// within it, so the cursor always stays in view.
//
// Keys, as the keyboard delivers them (an extended key is 0 and then its scan code):
// printable characters (32 to 255, except 127) are inserted at the cursor; Backspace deletes
// before it, Delete at it; Left, Right, Home and End move it; Enter ends the line. Other
// keys are ignored, and so is Esc unless the line is given a text to keep on Esc.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/io/text.h"
#include "platform/screen/window_layer.h"

namespace platform {

// What a line input may take.
struct LineOptions {
  // Characters the line holds at most; further ones are refused as they are typed.
  std::size_t max_length = text::kMaxLength;
  // When set, Esc ends the line with this text, as it was before the edit.
  std::optional<std::string> kept_on_esc;
};

class LineEditor {
 public:
  // Takes over the active window's cursor position; a cursor waiting past the last column
  // starts the field on a new line, as the next character written would.
  explicit LineEditor(WindowLayer& windows, std::size_t max_length = text::kMaxLength);

  // A character code (not 0, not Enter).
  void character(std::uint8_t code);
  // The scan code of an extended key.
  void extended(std::uint8_t scan);
  // Ends the line: the field shows the text from its start again and the cursor goes to the
  // start of the next window line. Returns the text.
  std::string finish();
  // Ends the line as finish() does, with `text` in place of what was typed.
  std::string finish_with(std::string text);

  const std::string& text() const { return text_; }

 private:
  void show();

  WindowLayer& windows_;
  std::size_t max_length_;
  Position start_;
  int width_ = 1;             // cells of the field
  std::string text_;
  std::size_t cursor_ = 0;    // index into text_ of the character under the cursor
  std::size_t first_shown_ = 0;
};

}  // namespace platform
