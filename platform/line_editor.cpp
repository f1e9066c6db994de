/*
 * Holds the typed text, the cursor's index and the index of the first character shown, and redraws
 * the field after each key it handles. The constructor fixes the field's place from the window's
 * cursor; character and extended then change the text or the index, and show brings the view into
 * line. A finishing call comes last, as it moves the window's cursor off the field.
 */
#include "platform/line_editor.h"

#include <algorithm>

#include "platform/devices.h"
#include "platform/io/text.h"

namespace platform {

using key_code::kBackspace;
using key_code::kCtrlBackspace;
using key_code::kDeleteScan;
using key_code::kEndScan;
using key_code::kHomeScan;
using key_code::kLeftScan;
using key_code::kRightScan;

namespace {

constexpr std::uint8_t kFirstPrintable = 32;

}  // namespace

LineEditor::LineEditor(WindowLayer& windows, std::size_t max_length)
    : windows_(windows), max_length_(std::min(max_length, text::kMaxLength)) {
  // The newline has to come before the cursor is read, because the field's place and width are
  // taken from it.
  if (windows_.wrap_pending()) windows_.write('\n');
  start_ = windows_.cursor();
  width_ = windows_.interior().size.cols - start_.col;
  show();
}

void LineEditor::character(std::uint8_t code) {
  if (code == kBackspace) {
    if (cursor_ == 0) return;
    text_.erase(--cursor_, 1);
  } else if (code >= kFirstPrintable && code != kCtrlBackspace) {
    // A full line takes no more characters: it stays within its limit, and the platform's.
    if (text_.size() >= max_length_) return;
    text_.insert(cursor_++, 1, static_cast<char>(code));
  } else {
    return;
  }
  show();
}

void LineEditor::extended(std::uint8_t scan) {
  switch (scan) {
    case kHomeScan: cursor_ = 0; break;
    case kEndScan: cursor_ = text_.size(); break;
    case kLeftScan:
      if (cursor_ > 0) --cursor_;
      break;
    case kRightScan:
      if (cursor_ < text_.size()) ++cursor_;
      break;
    case kDeleteScan:
      if (cursor_ < text_.size()) text_.erase(cursor_, 1);
      break;
    default: return;
  }
  show();
}

std::string LineEditor::finish() {
  // Index 0 makes show scroll back to the start, which also keeps first_shown_ inside a shorter
  // text set by finish_with; substr throws beyond the end.
  cursor_ = 0;
  show();
  windows_.write('\n');
  return text_;
}

std::string LineEditor::finish_with(std::string text) {
  text_ = std::move(text);
  return finish();
}

void LineEditor::show() {
  // The cursor needs a cell of its own, also after the last character.
  const auto width = static_cast<std::size_t>(width_);
  if (cursor_ < first_shown_) first_shown_ = cursor_;
  // With a width of 10 and cursor_ reaching 10, first_shown_ becomes 1 and the cursor stands in
  // the last cell.
  if (cursor_ >= first_shown_ + width) first_shown_ = cursor_ - width + 1;
  windows_.field(start_.row, start_.col, width_, std::string_view(text_).substr(first_shown_, width));
  windows_.set_cursor(start_.row, start_.col + static_cast<int>(cursor_ - first_shown_));
}

}  // namespace platform
