#pragma once
// The catalogue store: the facts of one catalogue file while an option runs.
//
// Kinds: scale(Name, Degrees) for an item and its degree list; str(Name, Tag) for the tag
// shown while the item is highlighted; cmdmnu(Name, Text), tit(Text), topline(Text) and
// batchfile(Text), which are accepted and kept but read by nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modara/theory/item_values.h"
#include "platform/facts/fact_store.h"
#include "platform/facts/fact_text_index.h"

namespace modara {

static_assert(std::is_same_v<Degrees, platform::IntList>, "a stored degree list is the theory's own");

class Catalogue {
 public:
  Catalogue();

  // Appends every fact of `file_name`; a missing or malformed file is a run-time error
  // naming the file, line and column.
  void load(const std::string& file_name);
  // Removes every fact.
  void clear();

  // The Name of every scale fact, in store order, duplicates included.
  std::vector<std::string> item_names() const;
  // Every scale fact as an item of `kind`, with its tag (empty when it has none), in store
  // order; valid until the store changes.
  std::vector<ItemView> items(ItemKind kind) const;
  // The same without their tags, which a search over a large catalogue does not read for
  // most items: it asks tag_view for those it shows.
  std::vector<ItemView> items_without_tags(ItemKind kind) const;
  // The tag of the first str fact named `name`, where it lies in the store; empty for none.
  std::string_view tag_view(std::string_view name) const;
  // Calls `visit` with every scale fact as an item of `kind`, without its tag, in store
  // order, copying none.
  void visit_items(ItemKind kind, const std::function<void(const ItemView&)>& visit) const;
  // The degree lists of every scale fact named `name`, in store order.
  std::vector<Degrees> item_degrees(std::string_view name) const;
  // The tag of the first str fact named `name`.
  std::optional<std::string> item_tag(std::string_view name) const;

  const platform::FactSection& section() const { return section_; }

 private:
  platform::FactSection section_;
  // The first str fact for each name: the menus look a tag up on every move, and a
  // catalogue may hold many thousands of them.
  mutable platform::FactTextIndex first_tag_;
};

}  // namespace modara
