/*
 * Finds the first fact of a kind with a given text through a hash table with linear probing.
 * update takes in facts added since its last call, and find reads their texts from the section
 * again, so it must get the same section. Entries hold positions, which shift when facts are
 * removed; clear and update must then run before the next find.
 */
#include "platform/facts/fact_text_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace platform {
namespace {

constexpr std::size_t kSmallestTable = 16;

std::size_t hash_of(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

// Needs a table whose size is a power of two, for the mask, and which has an empty entry, or the
// search for a new text would not end.
void FactTextIndex::insert(const FactRange& facts, std::size_t position, std::size_t hash) {
  const std::string_view text = text_of(facts, position);
  const auto bits = static_cast<std::uint32_t>(hash >> 32);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    Entry& entry = table_[place];
    if (entry.position_plus_one == 0) {
      // Zero marks an empty entry, so position 0 is kept as 1.
      entry = Entry{static_cast<std::uint32_t>(position + 1), bits};
      ++entries_;
      return;
    }
    // An earlier fact with this text keeps its place.
    if (entry.hash_bits == bits && text_of(facts, entry.position_plus_one - 1) == text) return;
  }
}

void FactTextIndex::rebuild(const FactRange& facts, std::size_t capacity) {
  std::vector<Entry> old = std::move(table_);
  table_.assign(capacity, Entry{});
  entries_ = 0;
  // Facts go back in store order, so each text keeps its first fact.
  std::erase_if(old, [](const Entry& entry) { return entry.position_plus_one == 0; });
  std::sort(old.begin(), old.end(),
            [](const Entry& a, const Entry& b) { return a.position_plus_one < b.position_plus_one; });
  for (const Entry& entry : old) {
    const std::size_t position = entry.position_plus_one - 1;
    // Entries keep just the upper half of the hash, so the whole is worked out again from the
    // text.
    insert(facts, position, hash_of(text_of(facts, position)));
  }
}

void FactTextIndex::update(const FactSection& section) {
  const FactRange facts = section.facts(kind_);
  if (facts.size() <= indexed_) return;
  // Room for every new fact at most half full, sized once for all of them.
  const std::size_t most = entries_ + (facts.size() - indexed_);
  // Twenty facts in a new index ask for 40 entries and get 64; five ask for 10 and get the
  // smallest table, 16.
  if (2 * most > table_.size()) rebuild(facts, std::bit_ceil(std::max(kSmallestTable, 2 * most)));
  for (; indexed_ < facts.size(); ++indexed_) insert(facts, indexed_, hash_of(text_of(facts, indexed_)));
}

std::optional<Fact> FactTextIndex::find(const FactSection& section, std::string_view text) const {
  if (table_.empty()) return std::nullopt;
  const FactRange facts = section.facts(kind_);
  const std::size_t hash = hash_of(text);
  const auto bits = static_cast<std::uint32_t>(hash >> 32);
  const std::size_t mask = table_.size() - 1;
  // An empty entry ends the search, which holds because entries are never taken out singly.
  for (std::size_t place = hash & mask; table_[place].position_plus_one != 0; place = (place + 1) & mask) {
    const Entry& entry = table_[place];
    if (entry.hash_bits == bits && text_of(facts, entry.position_plus_one - 1) == text) {
      return facts[entry.position_plus_one - 1];
    }
  }
  return std::nullopt;
}

void FactTextIndex::clear() {
  table_ = {};
  entries_ = 0;
  indexed_ = 0;
}

}  // namespace platform
