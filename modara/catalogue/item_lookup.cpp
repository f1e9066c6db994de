#include "modara/catalogue/item_lookup.h"

#include <algorithm>

#include "modara/catalogue/aliases.h"
#include "modara/catalogue/utf8_text.h"
#include "modara/theory/ascii_case.h"

namespace modara {

namespace {

constexpr std::size_t kLongestRoot = 7;  // a letter and two signs of three bytes

NameMatch decided(std::vector<std::string> names) {
  if (names.size() == 1) return NameMatch{NameMatch::Outcome::Found, names.front(), {}};
  return NameMatch{NameMatch::Outcome::Ambiguous, "", std::move(names)};
}

void add_once(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The items whose tag or alias is `text`: written exactly so, else ignoring case.
std::optional<NameMatch> by_tag_or_alias(std::string_view text, ItemKind kind, const std::vector<std::string>& names,
                                         const Catalogue& catalogue) {
  for (const bool exact : {true, false}) {
    auto same = [&](std::string_view a) { return exact ? a == text : same_ignoring_ascii_case(a, text); };
    std::vector<std::string> found;
    for (const std::string& name : names) {
      const std::optional<std::string> tag = catalogue.item_tag(name);
      if (tag && same(utf8_of(*tag))) add_once(found, name);
    }
    for (const Alias& alias : aliases()) {
      if (alias.kind != kind || !same(alias.alias)) continue;
      const auto held = std::find_if(names.begin(), names.end(),
                                     [&](const std::string& name) { return utf8_of(name) == alias.name; });
      if (held != names.end()) add_once(found, *held);
    }
    if (!found.empty()) return decided(std::move(found));
  }
  return std::nullopt;
}

// The item a name stands for exactly, ignoring case.
std::optional<std::string> by_exact_name(std::string_view text, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (same_ignoring_ascii_case(utf8_of(name), text)) return name;
  }
  return std::nullopt;
}

// A chord symbol with no quality after its root ("Bb") is the major chord, which the alias
// table names by its own symbol.
constexpr std::string_view kMajorChordSymbol = "M";

// A root (a capital letter with its signs, one of the written key names) and then a tag,
// alias or name, with or without a blank between; for a chord, the root alone.
std::optional<ItemLookup> by_symbol(std::string_view query, ItemKind kind, const std::vector<std::string>& names,
                                    const Catalogue& catalogue) {
  if (query.empty() || query.front() < 'A' || query.front() > 'G') return std::nullopt;
  for (std::size_t length = std::min(kLongestRoot, query.size()); length >= 1; --length) {
    const std::string_view root = query.substr(0, length);
    const std::optional<KeyChoice> key = parse_key(root);
    if (!key || !key->root) continue;
    std::string_view rest = query.substr(length);
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    if (rest.empty()) {
      if (kind != ItemKind::Chord) continue;
      rest = kMajorChordSymbol;
    }
    if (std::optional<NameMatch> match = by_tag_or_alias(rest, kind, names, catalogue)) {
      return ItemLookup{*match, key, std::string(root)};
    }
    if (std::optional<std::string> name = by_exact_name(rest, names)) {
      return ItemLookup{NameMatch{NameMatch::Outcome::Found, *name, {}}, key, std::string(root)};
    }
  }
  return std::nullopt;
}

}  // namespace

ItemLookup look_up_item(std::string_view query, ItemKind kind, const Catalogue& catalogue) {
  const std::vector<std::string> names = catalogue.item_names();
  NameMatch by_name = match_name(query, names);
  if (by_name.outcome == NameMatch::Outcome::Found && same_ignoring_ascii_case(utf8_of(by_name.name), query)) {
    return ItemLookup{std::move(by_name), std::nullopt, ""};
  }
  if (std::optional<NameMatch> match = by_tag_or_alias(query, kind, names, catalogue)) {
    return ItemLookup{std::move(*match), std::nullopt, ""};
  }
  if (std::optional<ItemLookup> symbol = by_symbol(query, kind, names, catalogue)) return std::move(*symbol);
  return ItemLookup{std::move(by_name), std::nullopt, ""};
}

}  // namespace modara
