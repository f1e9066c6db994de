#include "ref/general.h"

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "platform/io/text.h"

namespace ref {

std::optional<std::string> nth_string(int n, const Items& items) {
  if (n == 0) return std::string();
  if (n < 0 || static_cast<std::size_t>(n) > items.size()) return std::nullopt;
  return items[static_cast<std::size_t>(n) - 1];
}

std::string repeat_string(std::string_view text, int n) {
  if (n <= 0 || text.empty()) return {};
  const auto count = static_cast<std::size_t>(n);
  if (text.size() > platform::text::kMaxLength / count) {
    throw platform::RunTimeError(platform::error::kStringTooLong,
                                 "repeating a text of " + std::to_string(text.size()) + " characters " +
                                     std::to_string(n) + " times exceeds " +
                                     std::to_string(platform::text::kMaxLength) + " characters");
  }
  std::string result;
  result.reserve(text.size() * count);
  for (std::size_t i = 0; i < count; ++i) result += text;
  return result;
}

}  // namespace ref
