/*
 * Works on copies of item lists and joins them into one text. Deleting and replacing share one
 * search, whose iterator belongs to the input list and so is turned into an offset before the copy
 * is changed. Joining and the limit test both add up lengths item by item, one raising an error
 * past the limit, the other answering false.
 */
#include "ref/list.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/io/text.h"

namespace ref {

namespace {

Items::const_iterator first_equal(std::string_view item, const Items& list) {
  return std::find(list.begin(), list.end(), item);
}

}  // namespace

Items list_append(const Items& a, const Items& b) {
  Items joined;
  joined.reserve(a.size() + b.size());
  joined.insert(joined.end(), a.begin(), a.end());
  joined.insert(joined.end(), b.begin(), b.end());
  return joined;
}

Items list_delete(std::string_view item, const Items& list) {
  Items result = list;
  const auto found = first_equal(item, list);
  if (found != list.end()) result.erase(result.begin() + (found - list.begin()));
  return result;
}

std::optional<Items> list_replace(platform::Platform& platform, std::string_view item, const Items& list,
                                  const platform::LineOptions& options) {
  const auto found = first_equal(item, list);
  if (found == list.end()) return list;
  std::optional<std::string> line = platform.read_line(options);
  if (!line) return std::nullopt;
  Items result = list;
  result[static_cast<std::size_t>(found - list.begin())] = std::move(*line);
  return result;
}

std::string list_join(const Items& list) {
  std::string joined;
  for (const std::string& item : list) {
    // Tested before the append, so a text over the limit is never built.
    platform::text::check_length(joined.size() + item.size());
    joined += item;
  }
  return joined;
}

bool joins_within_limit(const Items& list) {
  std::size_t length = 0;
  for (const std::string& item : list) {
    // `length` never passes the limit, so the subtraction cannot wrap. With 10 characters left an
    // item of 10 still fits and one of 11 does not.
    if (item.size() > platform::text::kMaxLength - length) return false;
    length += item.size();
  }
  return true;
}

Items list_reverse(const Items& list) { return Items(list.rbegin(), list.rend()); }

}  // namespace ref
