#pragma once
// List operations for building and editing item lists. Every operation builds a new list
// and leaves its inputs as they are; items compare byte for byte, case-sensitively.
#include <optional>
#include <string>
#include <string_view>

#include "platform/line_editor.h"
#include "ref/master.h"

namespace platform {
class Platform;
}

namespace ref {

// The items of `a` followed by those of `b`.
Items list_append(const Items& a, const Items& b);
// `list` without the first item equal to `item`; unchanged when none is.
Items list_delete(std::string_view item, const Items& list);
// `list` with the first item equal to `item` replaced by one line typed at the keyboard (the
// platform's line input, in the active window); unchanged, and no line read, when none is.
// Fails when the line input fails (Ctrl-Z, or input that has ended). `options` limit the
// line's length and may name a text that Esc ends the line with.
std::optional<Items> list_replace(platform::Platform& platform, std::string_view item, const Items& list,
                                  const platform::LineOptions& options = {});
// All items one after the other, with no separator; "" for the empty list. A result longer
// than the platform's text limit is run-time error 1602.
std::string list_join(const Items& list);
// Whether list_join gives a text within the platform's limit for `list`.
bool joins_within_limit(const Items& list);
// The items in reverse order.
Items list_reverse(const Items& list);

}  // namespace ref
