/*
 * Stores catalogue facts in a section and serves them as item views that point into it, or as
 * copies that outlive it. Walks over the items read the scale facts directly and in store order.
 * Tag look-ups first bring a name index up to date with the section and then search it, so loading
 * does no indexing itself. Clearing empties both, since the index describes facts of that section.
 */
#include "modara/catalogue/catalogue.h"

#include "platform/facts/fact_loader.h"

namespace modara {

namespace {

using platform::KindDecl;
using platform::Type;

constexpr std::string_view kScale = "scale";
constexpr std::string_view kTag = "str";

// The accessors below read by position: field 0 is the name, and field 1 is the degree list of a
// scale fact or the tag of a str fact.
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

// The view must point into the store and not into the fact object, because item views keep it
// after the loop variable is gone.
std::string_view name_of(const platform::Fact& fact) { return fact.fields[0].as_string(); }

}  // namespace

// The index covers the str facts by their field 0, the name.
Catalogue::Catalogue() : section_("catalogue", catalogue_kinds()), first_tag_(std::string(kTag), 0) {}

void Catalogue::load(const std::string& file_name) {
  // The tags are indexed at the first look-up, so a caller that reads no tags (the chord
  // namer over a large catalogue) does not pay for the index.
  platform::load_fact_file(section_, file_name);
}

void Catalogue::clear() {
  section_.clear();
  first_tag_.clear();
}

std::vector<std::string> Catalogue::item_names() const {
  std::vector<std::string> names;
  const platform::FactRange scales = section_.facts(kScale);
  names.reserve(scales.size());
  for (const platform::Fact fact : scales) names.emplace_back(name_of(fact));
  return names;
}

// Each view is a temporary that lasts for one call of `visit`, so a visitor that wants to keep an
// item has to copy the view.
void Catalogue::visit_items(ItemKind kind, const std::function<void(const ItemView&)>& visit) const {
  for (const platform::Fact fact : section_.facts(kScale)) visit(ItemView{kind, name_of(fact), {}, fact.fields[1].as_int_list()});
}

std::vector<ItemView> Catalogue::items(ItemKind kind) const {
  std::vector<ItemView> items = items_without_tags(kind);
  for (ItemView& item : items) item.tag = tag_view(item.name);
  return items;
}

std::vector<ItemView> Catalogue::items_without_tags(ItemKind kind) const {
  std::vector<ItemView> items;
  const platform::FactRange scales = section_.facts(kScale);
  items.reserve(scales.size());
  for (const platform::Fact fact : scales) items.push_back(ItemView{kind, name_of(fact), {}, fact.fields[1].as_int_list()});
  return items;
}

// An item with an empty tag and one with no tag look the same here; item_tag tells them apart.
std::string_view Catalogue::tag_view(std::string_view name) const {
  // The update comes before the search so that facts loaded since the last look-up are found; it
  // writes to the index although the method is const.
  first_tag_.update(section_);
  const std::optional<platform::Fact> tag = first_tag_.find(section_, name);
  return tag ? tag->fields[1].as_string() : std::string_view();
}

// Copies each list, so the result survives a clear. Two facts of one name, with 7 and 5 degrees,
// give two lists of those lengths, not one of 12.
std::vector<Degrees> Catalogue::item_degrees(std::string_view name) const {
  std::vector<Degrees> lists;
  for (const platform::Fact fact : section_.facts(kScale)) {
    if (name_of(fact) != name) continue;
    const std::span<const std::int16_t> degrees = fact.fields[1].as_int_list();
    lists.emplace_back(degrees.begin(), degrees.end());
  }
  return lists;
}

std::optional<std::string> Catalogue::item_tag(std::string_view name) const {
  // Also the tags of the lines before a bad one, which stay in the store.
  first_tag_.update(section_);
  const std::optional<platform::Fact> tag = first_tag_.find(section_, name);
  if (!tag) return std::nullopt;
  return std::string(tag->fields[1].as_string());
}

}  // namespace modara
