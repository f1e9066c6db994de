#include "modara/catalogue/name_match.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_set>

#include "modara/catalogue/utf8_text.h"
#include "modara/theory/ascii_case.h"

namespace modara {

namespace {

std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

NameMatch decided(std::vector<std::string> candidates) {
  if (candidates.size() == 1) return NameMatch{NameMatch::Outcome::Found, candidates.front(), {}};
  return NameMatch{NameMatch::Outcome::Ambiguous, "", std::move(candidates)};
}

}  // namespace

NameMatch match_name(std::string_view query, const std::vector<std::string>& names) {
  // Each name once, in catalogue order, with its UTF-8 form in lower case.
  std::vector<std::string> distinct;
  std::vector<std::string> folded;
  std::unordered_set<std::string_view> seen;
  for (const std::string& name : names) {
    if (!seen.insert(name).second) continue;
    const std::string utf8 = utf8_of(name);
    if (utf8 == query) return NameMatch{NameMatch::Outcome::Found, name, {}};
    distinct.push_back(name);
    folded.push_back(ascii_lower(utf8));
  }
  const std::string wanted = ascii_lower(query);

  std::vector<std::string> equal;
  std::vector<std::string> starting;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    if (folded[i] == wanted) equal.push_back(distinct[i]);
    if (folded[i].starts_with(wanted)) starting.push_back(distinct[i]);
  }
  if (!equal.empty()) return decided(std::move(equal));
  if (!starting.empty()) return decided(std::move(starting));

  // Nearest first: by the distance to the name's beginning, then to the whole name.
  std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> ranked;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    const std::size_t whole = edit_distance(wanted, folded[i]);
    const std::size_t start = edit_distance(wanted, std::string_view(folded[i]).substr(0, wanted.size()));
    ranked.emplace_back(std::min(start, whole), whole, i);
  }
  const std::size_t shown = std::min(kClosestNames, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end());
  NameMatch unknown;
  for (std::size_t i = 0; i < shown; ++i) unknown.choices.push_back(distinct[std::get<2>(ranked[i])]);
  return unknown;
}

}  // namespace modara
