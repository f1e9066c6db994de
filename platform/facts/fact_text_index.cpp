#include "platform/facts/fact_text_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace platform {
namespace {

constexpr std::size_t kSmallestTable = 16;

std::size_t hash_of(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

void FactTextIndex::insert(const FactRange& facts, std::size_t position) {
  const std::string_view text = text_of(facts, position);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t place = hash_of(text) & mask;; place = (place + 1) & mask) {
    const std::uint32_t entry = table_[place];
    if (entry == 0) {
      table_[place] = static_cast<std::uint32_t>(position + 1);
      ++entries_;
      return;
    }
    if (text_of(facts, entry - 1) == text) return;  // an earlier fact has this text
  }
}

void FactTextIndex::rebuild(const FactRange& facts, std::size_t capacity) {
  std::vector<std::uint32_t> old = std::move(table_);
  table_.assign(capacity, 0);
  entries_ = 0;
  // Positions go back in store order, so each text keeps its first fact.
  std::vector<std::uint32_t> positions;
  positions.reserve(old.size());
  for (std::uint32_t entry : old) {
    if (entry != 0) positions.push_back(entry);
  }
  old = {};
  std::sort(positions.begin(), positions.end());
  for (std::uint32_t entry : positions) insert(facts, entry - 1);
}

void FactTextIndex::update(const FactSection& section) {
  const FactRange facts = section.facts(kind_);
  if (facts.size() <= indexed_) return;
  // Room for every new fact at most half full, sized once for all of them.
  const std::size_t most = entries_ + (facts.size() - indexed_);
  if (2 * most > table_.size()) rebuild(facts, std::bit_ceil(std::max(kSmallestTable, 2 * most)));
  for (; indexed_ < facts.size(); ++indexed_) insert(facts, indexed_);
}

std::optional<Fact> FactTextIndex::find(const FactSection& section, std::string_view text) const {
  if (table_.empty()) return std::nullopt;
  const FactRange facts = section.facts(kind_);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t place = hash_of(text) & mask; table_[place] != 0; place = (place + 1) & mask) {
    if (text_of(facts, table_[place] - 1) == text) return facts[table_[place] - 1];
  }
  return std::nullopt;
}

void FactTextIndex::clear() {
  table_ = {};
  entries_ = 0;
  indexed_ = 0;
}

}  // namespace platform
