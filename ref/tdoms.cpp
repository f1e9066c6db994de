#include "ref/tdoms.h"

#include <string>

#include "ref/tpreds.h"

namespace ref {

namespace {

using platform::Alternative;
using platform::Domain;
using platform::KindDecl;
using platform::Type;

Type string_list() { return Type::list_of(Type::string()); }

}  // namespace

std::shared_ptr<const Domain> key_domain() {
  Domain domain{"key", {}};
  for (const KeyAlternative& alternative : key_alternatives()) {
    std::vector<Type> fields;
    if (alternative.argument == KeyArgument::Integer) fields.push_back(Type::integer());
    if (alternative.argument == KeyArgument::Character) fields.push_back(Type::character());
    domain.alternatives.push_back(Alternative{std::string(alternative.name), std::move(fields)});
  }
  return std::make_shared<const Domain>(std::move(domain));
}

std::shared_ptr<const Domain> menu_layout_domain() {
  const std::vector<Type> parameters{Type::integer(), Type::integer(), Type::integer(), Type::integer(),
                                     Type::integer(), Type::string(),  Type::integer()};
  return std::make_shared<const Domain>(
      Domain{"layout", {{"long", parameters}, {"long_repeat", parameters}, {"long_leave", parameters}}});
}

std::shared_ptr<const Domain> stored_value_domain() {
  return std::make_shared<const Domain>(
      Domain{"value", {{"int", {Type::integer()}}, {"str", {Type::string()}}, {"real", {Type::real()}}}});
}

std::shared_ptr<const Domain> menu_control_domain() {
  return std::make_shared<const Domain>(
      Domain{"control", {{"control", {Type::string(), Type::string(), Type::string()}}}});
}

std::shared_ptr<const Domain> quick_key_mode_domain() {
  return std::make_shared<const Domain>(Domain{"mode", {{"stop", {}}, {"go", {}}}});
}

platform::FactSection make_general_store() {
  return platform::FactSection(
      "general", {
                     KindDecl{std::string(kind::kFlag), {Type::string()}},
                     KindDecl{std::string(kind::kCounter), {Type::string(), Type::real()}},
                     KindDecl{std::string(kind::kNumber), {Type::integer()}},
                     KindDecl{std::string(kind::kGeneral), {Type::string()}},
                     KindDecl{std::string(kind::kStoredString), {Type::string()}},
                     KindDecl{std::string(kind::kNondeterm), {}},
                     KindDecl{std::string(kind::kStored), {Type::string(), Type::of(stored_value_domain())}},
                     KindDecl{std::string(kind::kStoredStringList), {string_list()}},
                     KindDecl{std::string(kind::kStoredInteger), {Type::integer()}},
                 });
}

platform::FactSection make_menu_definitions() {
  return platform::FactSection(
      "menus", {
                   KindDecl{std::string(kind::kMenuDef),
                            {Type::string(), Type::of(menu_control_domain()), Type::of(menu_layout_domain()),
                             string_list()}},
                   KindDecl{std::string(kind::kMenuQuickKeyDef), {Type::of(key_domain()), Type::string()}},
                   KindDecl{std::string(kind::kMenuAction), {Type::string()}},
               });
}

platform::FactSection make_quick_key_definitions() {
  return platform::FactSection(
      "quick_keys",
      {KindDecl{std::string(kind::kQuickKeyDef),
                {Type::of(key_domain()), Type::string(), Type::of(quick_key_mode_domain())}}});
}

}  // namespace ref
