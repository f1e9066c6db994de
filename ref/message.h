#pragma once
// The message box: a red framed window 50 with a title in its top line and a text inside,
// which stays until the user presses a key, with the named status line "message" on the
// bottom row meanwhile. The program-error box, message records and the built-in messages
// all show in it.
#include <optional>
#include <string>
#include <string_view>

#include "ref/tdoms.h"

namespace platform {
class Platform;
}

namespace ref {

struct Message {
  std::string title;
  std::string text;
  friend bool operator==(const Message&, const Message&) = default;
};

// The built-in message with identifier `id`, compared exactly; "start" and "end" show the
// program's owner notice.
std::optional<Message> message_lookup(std::string_view id, const ProductIdentity& identity);

// Shows `title` and `text` in the box until a key is pressed, then removes the box and its
// status line and sets the cursor shape and the caller's window back. Fails when the key
// read fails (Ctrl-Z, or input that has ended): the box, its status line and the box's
// cursor shape then stay as they are.
bool program_error(platform::Platform& platform, const Databases& databases, std::string_view title,
                   std::string_view text);
// The same for a message record.
bool message_box(platform::Platform& platform, const Databases& databases, const Message& message);
// The built-in message `id`; for an identifier not in the table, a " Program Error " box
// that says so.
bool message_show(platform::Platform& platform, const Databases& databases, std::string_view id);

}  // namespace ref
