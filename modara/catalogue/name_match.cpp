#include "modara/catalogue/name_match.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>
#include <unordered_set>

#include "modara/catalogue/utf8_text.h"
#include "modara/theory/ascii_case.h"

namespace modara {

namespace {

// Names and queries are compared on their first characters only, so that suggesting names
// costs the same for a query of any length: a long unknown name over a large catalogue
// answers as fast as a short one.
constexpr std::size_t kComparedLength = 24;

struct Distances {
  std::size_t start;  // to the name's beginning, as long as the query
  std::size_t whole;  // to the name (its compared part)
};

// Both distances from one table: its last row holds the distance from the query to every
// beginning of the name.
Distances edit_distances(std::string_view query, std::string_view name) {
  query = query.substr(0, kComparedLength);
  name = name.substr(0, kComparedLength);
  std::array<std::size_t, kComparedLength + 1> row{};
  std::iota(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(name.size()) + 1, std::size_t{0});
  for (std::size_t i = 1; i <= query.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= name.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (query[i - 1] == name[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return Distances{row[std::min(query.size(), name.size())], row[name.size()]};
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
    const auto [start, whole] = edit_distances(wanted, folded[i]);
    ranked.emplace_back(std::min(start, whole), whole, i);
  }
  const std::size_t shown = std::min(kClosestNames, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end());
  NameMatch unknown;
  for (std::size_t i = 0; i < shown; ++i) unknown.choices.push_back(distinct[std::get<2>(ranked[i])]);
  return unknown;
}

}  // namespace modara
