/*
 * Shows a message in a box and holds the program until a key is read. An identifier goes from
 * message_show through message_lookup to a Message, message_box unpacks it, and program_error does
 * the drawing, so they share one result: true once a key was read, false when the read failed. The
 * caller's window and cursor shape are noted before the box opens and put back only on the true
 * path.
 */
#include "ref/message.h"

#include <array>

#include "platform/io/format.h"
#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/tpreds.h"
#include "ref/window.h"

namespace ref {

namespace {

// The start and end messages show the program's own notice.
struct TableEntry {
  std::string_view id;
  std::string_view title;
  std::string_view text;
  bool owner_notice;
};

constexpr std::array<TableEntry, 4> kMessages{{
    {"test", " Message ", "This is a message for test", false},
    {"sample", " Sample ", "Sample message", false},
    {"start", " Start of program ", "", true},
    {"end", " End of program ", "", true},
}};

// The box as it opens; its frame text is replaced by the title before any key is awaited.
const platform::WindowParams& box_params() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // box starts at row 4, column 4 and takes 18 rows by 72 columns, frame included.
  static const platform::WindowParams params{window::kMessageBox,
                                             attr::kMessageBox,
                                             attr::kMessageBox,
                                             "Amend program Press spacebar to continue ",
                                             4,
                                             4,
                                             18,
                                             72,
                                             true,
                                             platform::kCentredTitle,
                                             platform::kDoubleBorder};
  return params;
}

constexpr platform::CursorShape kBoxCursor{8, 8};
constexpr std::string_view kBoxStatus = "message";

}  // namespace

std::optional<Message> message_lookup(std::string_view id, const ProductIdentity& identity) {
  for (const TableEntry& entry : kMessages) {
    if (entry.id == id) {
      // The result owns copies of its texts, so it depends on neither the table nor `identity`
      // afterwards.
      return Message{std::string(entry.title), std::string(entry.owner_notice ? identity.owner_notice : entry.text)};
    }
  }
  return std::nullopt;
}

bool program_error(platform::Platform& platform, const Databases& databases, std::string_view title,
                   std::string_view text) {
  platform::WindowLayer& windows = platform.windows();
  // Must be read before the box opens, since the box then becomes the active window. It is empty
  // when no window was active.
  const std::optional<int> caller = windows.active();
  const platform::CursorShape shape = platform.cursor_shape();
  platform.set_cursor_shape(kBoxCursor);
  windows.open(box_params());
  status_make(platform, databases, kBoxStatus);
  // Read back from the open box so that reframe changes only the title and keeps the frame
  // attribute, title position and border.
  const platform::WindowParams opened = windows.parameters();
  windows.reframe(opened.frame_attr, std::string(title), opened.title_pos, opened.border);
  windows.write(text);
  if (!read_key(platform)) return false;
  status_remove(platform);
  windows.remove(window::kMessageBox, true);
  return_to(windows, caller);
  platform.set_cursor_shape(shape);
  return true;
}

bool message_box(platform::Platform& platform, const Databases& databases, const Message& message) {
  return program_error(platform, databases, message.title, message.text);
}

bool message_show(platform::Platform& platform, const Databases& databases, std::string_view id) {
  if (std::optional<Message> message = message_lookup(id, databases.identity)) return message_box(platform, databases, *message);
  // An unknown identifier still waits for a key and returns the box's result, so false never means
  // "not found". For "abc" the text reads "Message Id: abc not found".
  return message_box(platform, databases,
                     Message{" Program Error ", platform::format("Message Id: % not found", {id})});
}

}  // namespace ref
