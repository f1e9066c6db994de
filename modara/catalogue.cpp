/*
 * Keeps the facts of catalogue files in one section and answers questions about items from it.
 * Loading appends to the section and then extends an index from item name to the position of its
 * first tag fact. Names and degree lists are read by walking the scale facts, while a tag goes
 * through the index. The index holds positions and not copies, so it must be emptied together with
 * the section.
 */
#include "modara/catalogue.h"

#include "platform/facts/fact_loader.h"

namespace modara {

namespace {

using platform::KindDecl;
using platform::Type;

constexpr std::string_view kScale = "scale";
constexpr std::string_view kTag = "str";

std::vector<KindDecl> catalogue_kinds() {
  const Type text = Type::string();
  return {
      KindDecl{std::string(kScale), {text, Type::list_of(Type::integer())}},
      KindDecl{std::string(kTag), {text, text}},
      KindDecl{"cmdmnu", {text, text}},
      KindDecl{"tit", {text}},
      KindDecl{"topline", {text}},
      KindDecl{"batchfile", {text}},
  };
}

const std::string& name_of(const platform::Fact& fact) { return fact.fields[0].as_string(); }

}  // namespace

Catalogue::Catalogue() : section_("catalogue", catalogue_kinds()) {}

void Catalogue::load(const std::string& file_name) {
  platform::load_fact_file(section_, file_name);
  index_new_tags();
}

// The positions and the count must go with the facts: a count left at 5 would make the next load
// skip its first five tags.
void Catalogue::clear() {
  section_.clear();
  first_tag_.clear();
  tags_indexed_ = 0;
}

std::vector<std::string> Catalogue::item_names() const {
  std::vector<std::string> names;
  const std::vector<platform::Fact>& scales = section_.facts(kScale);
  names.reserve(scales.size());
  for (const platform::Fact& fact : scales) names.push_back(name_of(fact));
  return names;
}

std::vector<Degrees> Catalogue::item_degrees(std::string_view name) const {
  std::vector<Degrees> lists;
  for (const platform::Fact& fact : section_.facts(kScale)) {
    if (name_of(fact) != name) continue;
    lists.push_back(fact.fields[1].as_int_list());
  }
  return lists;
}

// Indexes again before looking, because a load that ended in an error never reached its own
// indexing step.
std::optional<std::string> Catalogue::item_tag(std::string_view name) const {
  index_new_tags();
  const auto found = first_tag_.find(name);
  if (found == first_tag_.end()) return std::nullopt;
  return section_.facts(kTag)[found->second].fields[1].as_string();
}

// Resumes where the last call stopped: with 3 tags indexed and 5 stored, only positions 3 and 4
// are added.
void Catalogue::index_new_tags() const {
  const std::vector<platform::Fact>& tags = section_.facts(kTag);
  for (; tags_indexed_ < tags.size(); ++tags_indexed_) {
    first_tag_.try_emplace(name_of(tags[tags_indexed_]), tags_indexed_);  // an earlier fact wins
  }
}

}  // namespace modara
