#pragma once
// Fact-store declarations of the framework: the `key` domain, so that key terms can be
// stored in facts and read from fact files, and the sections that hold the general facts
// and the menu definitions.
//
//   general:     stored(Name, int(I) | str(S) | real(R)) and the other general kinds
//   menus:       menu_def(Name, control(Kind, HelpTopic, Extra), Layout, Items),
//                menu_quick_key_def(Key, Action), menu_action(Action)
//   quick keys:  quick_key_def(Key, Name, stop | go)
// Layout is long, long_repeat or long_leave, each with the menu's scalar parameters
// (Row, Col, MaxRows, Attr, FrameAttr, Title, Initial).
#include <memory>
#include <string_view>

#include "platform/facts/fact_store.h"

namespace ref {

// Kind names, as written in fact files.
namespace kind {
inline constexpr std::string_view kFlag = "flag";
inline constexpr std::string_view kCounter = "counter";
inline constexpr std::string_view kNumber = "number";
inline constexpr std::string_view kGeneral = "general";
inline constexpr std::string_view kStoredString = "stored_string";
inline constexpr std::string_view kNondeterm = "nondeterm";
inline constexpr std::string_view kStored = "stored";
inline constexpr std::string_view kStoredStringList = "stored_stringlist";
inline constexpr std::string_view kStoredInteger = "stored_integer";
inline constexpr std::string_view kMenuDef = "menu_def";
inline constexpr std::string_view kMenuQuickKeyDef = "menu_quick_key_def";
inline constexpr std::string_view kMenuAction = "menu_action";
inline constexpr std::string_view kQuickKeyDef = "quick_key_def";
}  // namespace kind

// The 28 key alternatives: cr, esc, ..., fkey(integer), char(character), alt(character),
// ctrl(character).
std::shared_ptr<const platform::Domain> key_domain();
// int(integer), str(string), real(real): the value of a `stored` fact.
std::shared_ptr<const platform::Domain> stored_value_domain();
// control(Kind, HelpTopic, Extra).
std::shared_ptr<const platform::Domain> menu_control_domain();
// long, long_repeat, long_leave, each with the seven scalar menu parameters.
std::shared_ptr<const platform::Domain> menu_layout_domain();
// stop, go.
std::shared_ptr<const platform::Domain> quick_key_mode_domain();

// Empty sections with their kinds declared.
platform::FactSection make_general_store();
platform::FactSection make_menu_definitions();
platform::FactSection make_quick_key_definitions();

}  // namespace ref
