/*
 * Declares the shape of the framework's facts: which kinds each section accepts and the type of
 * each field. The domain functions describe compound values such as keys and menu layouts, and the
 * make functions combine them with plain types into empty sections, from which Databases
 * initialises its members. Code that reads facts takes fields by position, so the order of the
 * types here is a contract with those readers and with fact files.
 */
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

// Copies the kind name into a string of its own and takes over the field list, so callers can pass
// the constants of namespace kind and a braced list.
KindDecl declare(std::string_view kind, std::vector<Type> fields) {
  return KindDecl{std::string(kind), std::move(fields)};
}

}  // namespace

// The fact must have a first field and it must be a string. Kinds such as `nondeterm` and `unload`
// have no fields, and `number` starts with an integer, so neither this nor name_is may be used on
// them.
bool named(const platform::Fact& fact, std::string_view name) { return fact.fields[0].as_string() == name; }

platform::FactMatch name_is(std::string_view name) {
  return [name](const platform::Fact& fact) { return named(fact, name); };
}

// Derived from the table in tpreds.cpp that to_term and key_from_term also use, so a key added
// there can be stored in facts without a change here. Each call builds a new Domain.
std::shared_ptr<const Domain> key_domain() {
  Domain domain{"key", {}};
  for (const KeyAlternative& alternative : key_alternatives()) {
    std::vector<Type> fields;
    // At most one of the two tests holds. `fkey` gets one integer field, `char` one character
    // field, and `cr` matches neither and keeps an empty field list.
    if (alternative.argument == KeyArgument::Integer) fields.push_back(Type::integer());
    if (alternative.argument == KeyArgument::Character) fields.push_back(Type::character());
    domain.alternatives.push_back(Alternative{std::string(alternative.name), std::move(fields)});
  }
  return std::make_shared<const Domain>(std::move(domain));
}

std::shared_ptr<const Domain> menu_layout_domain() {
  // In order: Row, Col, MaxRows, Attr, FrameAttr, Title, Initial. Title, the sixth, is the only
  // string.
  const std::vector<Type> parameters{Type::integer(), Type::integer(), Type::integer(), Type::integer(),
                                     Type::integer(), Type::string(),  Type::integer()};
  // All three layouts share one parameter list, so the scalars can be read by position whichever
  // functor a definition uses.
  return std::make_shared<const Domain>(
      Domain{"layout", {{"long", parameters}, {"long_repeat", parameters}, {"long_leave", parameters}}});
}

// The functor records the type of the value, so one kind can hold all three: a menu name is kept
// as stored("menuname", str(Name)), a whole number as int(5), a fraction as real(0.5).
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

// `flag`, `general` and `stored_string` have the same single string field and differ only by kind,
// so a lookup must give the right kind to find its fact.
platform::FactSection make_general_store() {
  const Type text = Type::string();
  return platform::FactSection(
      "general", {
                     declare(kind::kFlag, {text}),
                     declare(kind::kCounter, {text, Type::real()}),
                     declare(kind::kNumber, {Type::integer()}),
                     declare(kind::kGeneral, {text}),
                     declare(kind::kStoredString, {text}),
                     declare(kind::kNondeterm, {}),
                     declare(kind::kStored, {text, Type::of(stored_value_domain())}),
                     declare(kind::kStoredStringList, {string_list()}),
                     declare(kind::kStoredInteger, {Type::integer()}),
                     declare(kind::kIndexDef, {text, Type::integer()}),
                 });
}

platform::FactSection make_program_definitions() {
  const Type text = Type::string();
  return platform::FactSection("program definitions", {
                                                          declare(kind::kPgmDef, {text, text}),
                                                          declare(kind::kFileDef, {text, text}),
                                                          declare(kind::kToggleDef, {text, text}),
                                                          declare(kind::kUnload, {}),
                                                      });
}

platform::FactSection make_program_values() {
  const Type text = Type::string();
  // One type serves both `value` and `initial`, so a setting and its initial value can hold the
  // same sorts of data, as in `stored`.
  const Type value = Type::of(stored_value_domain());
  return platform::FactSection("program values", {
                                                     declare(kind::kValue, {text, value}),
                                                     declare(kind::kInitial, {text, value}),
                                                     declare(kind::kUse, {text}),
                                                 });
}

// title_box reads `titlebox_def` by index: field 1 is the text, field 2 the screen attribute,
// field 3 the frame attribute. Reordering those types breaks it, and the two numbers could be
// swapped without a type error.
platform::FactSection make_window_definitions() {
  const Type text = Type::string();
  const Type number = Type::integer();
  return platform::FactSection(
      "windows", {
                     declare(kind::kWindowDef, {text, number, number, number, text, number, number, number,
                                                number, number, number, text}),
                     declare(kind::kStatusDef, {text, number, text}),
                     declare(kind::kTitleboxDef, {text, text, number, number}),
                     declare(kind::kTitleDef, {text, text, number, number, text, text}),
                     declare(kind::kChangeDef, {text}),
                 });
}

// Quick keys of menus hold a whole key term, so alt('X') and char('X') are separate bindings.
// `menu_action` is declared in the same section because menu_quick_key appends the bound action
// there.
platform::FactSection make_menu_definitions() {
  return platform::FactSection(
      "menus", {
                   declare(kind::kMenuDef, {Type::string(), Type::of(menu_control_domain()),
                                            Type::of(menu_layout_domain()), string_list()}),
                   declare(kind::kMenuQuickKeyDef, {Type::of(key_domain()), Type::string()}),
                   declare(kind::kMenuAction, {Type::string()}),
               });
}

platform::FactSection make_quick_key_definitions() {
  return platform::FactSection(
      "quick_keys",
      {declare(kind::kQuickKeyDef, {Type::of(key_domain()), Type::string(), Type::of(quick_key_mode_domain())})});
}

}  // namespace ref
