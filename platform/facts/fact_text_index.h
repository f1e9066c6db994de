#pragma once
// An index of the facts of one kind by the text of one of their string fields: for each
// text, the first fact in store order that has it. It keeps only the facts' positions and
// part of their texts' hashes, in a table at most half full, and reads the texts from the
// section, so that it costs a few bytes a fact where a map of copied texts would cost a
// hundred.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/facts/fact_store.h"

namespace platform {

class FactTextIndex {
 public:
  // Indexes the facts of `kind` by their field number `field` (from 0), a string.
  FactTextIndex(std::string kind, std::size_t field) : kind_(std::move(kind)), field_(field) {}

  // Takes in the facts of the kind that `section` has gained since the last update. Facts
  // must not have been removed meanwhile: after a removal, clear and update again.
  void update(const FactSection& section);
  // The first fact of the kind whose field is `text`, as of the last update.
  std::optional<Fact> find(const FactSection& section, std::string_view text) const;
  void clear();

 private:
  // A fact's place in the table. The hash's bits let most places that hold another text
  // be passed without reading that text from the section.
  struct Entry {
    std::uint32_t position_plus_one = 0;  // 0 for an empty place
    std::uint32_t hash_bits = 0;
  };

  void rebuild(const FactRange& facts, std::size_t capacity);
  // Enters the fact at `position` unless one with the same text is there already.
  void insert(const FactRange& facts, std::size_t position, std::size_t hash);
  std::string_view text_of(const FactRange& facts, std::size_t position) const {
    return facts[position].fields[field_].as_string();
  }

  std::string kind_;
  std::size_t field_;
  std::vector<Entry> table_;
  std::size_t entries_ = 0;
  std::size_t indexed_ = 0;  // facts of the kind looked at so far
};

}  // namespace platform
