#pragma once
// General string operations on item lists and texts.
#include <optional>
#include <string>
#include <string_view>

#include "ref/master.h"

namespace ref {

// The n-th item, counting from 1; "" for n = 0 whatever the list. Nothing when the list
// has fewer than n items, and for a negative n.
std::optional<std::string> nth_string(int n, const Items& items);

// `text` repeated `n` times; "" for n of 0 or less. A result longer than the platform's
// text limit is run-time error 1602.
std::string repeat_string(std::string_view text, int n);

}  // namespace ref
