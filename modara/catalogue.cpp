#include "modara/catalogue.h"

#include "platform/fact_loader.h"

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

void Catalogue::load(const std::string& file_name) { platform::load_fact_file(section_, file_name); }

void Catalogue::clear() { section_.clear(); }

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
    Degrees degrees;
    for (const platform::Value& degree : fact.fields[1].as_list()) degrees.push_back(degree.as_int());
    lists.push_back(std::move(degrees));
  }
  return lists;
}

std::optional<std::string> Catalogue::item_tag(std::string_view name) const {
  const platform::Fact* tag =
      section_.find_first(kTag, [&](const platform::Fact& fact) { return name_of(fact) == name; });
  if (tag == nullptr) return std::nullopt;
  return tag->fields[1].as_string();
}

}  // namespace modara
