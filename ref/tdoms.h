#pragma once
// Fact-store declarations of the framework: the `key` domain, so that key terms can be
// stored in facts and read from fact files, and the sections of the framework's facts.
//
//   general:     flag(Name), counter(Name, Real), number(I), general(S), stored_string(S),
//                nondeterm, stored(Name, int(I) | str(S) | real(R)), stored_stringlist([S]),
//                stored_integer(I), index_def(Name, Index)
//   program definitions: pgm_def(Name, Text), file_def(Purpose, FileName),
//                toggle_def(Name, Value), unload
//   program values: value(Name, V), initial(Name, V), use(Name), V as in `stored`
//   windows:     window_def(Name, WinNo, ScrAttr, FrameAttr, Title, Row, Col, Height, Width,
//                Clear, TitlePos, Border), status_def(Name, Attr, Text),
//                titlebox_def(Name, Text, ScrAttr, FrameAttr), title_def(S, S, I, I, S, S),
//                change_def(S)
//   menus:       menu_def(Name, control(Kind, HelpTopic, Extra), Layout, Items),
//                menu_quick_key_def(Key, Action), menu_action(Action)
//   quick keys:  quick_key_def(Key, Name, stop | go)
// Layout is long, long_repeat or long_leave, each with the menu's scalar parameters
// (Row, Col, MaxRows, Attr, FrameAttr, Title, Initial).
//
// The index of index_def is an integer: indices in the framework are menu positions (a
// choice counted from 1, as a menu's Initial takes it), so a menu can be remembered by name
// at the item last chosen. pgm_def, unload, value, initial and use are read by nothing:
// pgm_def, value and initial are named settings as toggle_def is, use names one, and unload
// is a bare marker.
#include <memory>
#include <string_view>

#include "platform/facts/fact_store.h"
#include "ref/identity.h"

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
inline constexpr std::string_view kIndexDef = "index_def";
inline constexpr std::string_view kPgmDef = "pgm_def";
inline constexpr std::string_view kFileDef = "file_def";
inline constexpr std::string_view kToggleDef = "toggle_def";
inline constexpr std::string_view kUnload = "unload";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kInitial = "initial";
inline constexpr std::string_view kUse = "use";
inline constexpr std::string_view kWindowDef = "window_def";
inline constexpr std::string_view kStatusDef = "status_def";
inline constexpr std::string_view kTitleboxDef = "titlebox_def";
inline constexpr std::string_view kTitleDef = "title_def";
inline constexpr std::string_view kChangeDef = "change_def";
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

// Most framework facts are keyed by a name in their first field: whether that is `name`,
// compared exactly, and the match for it (which holds on to `name`, so it is used at once).
bool named(const platform::Fact& fact, std::string_view name);
platform::FactMatch name_is(std::string_view name);

// Empty sections with their kinds declared.
platform::FactSection make_general_store();
platform::FactSection make_program_definitions();
platform::FactSection make_program_values();
platform::FactSection make_window_definitions();
platform::FactSection make_menu_definitions();
platform::FactSection make_quick_key_definitions();

// Every section of the framework, one set for each program run. Programs put their
// settings (file_def, toggle_def) into the program definitions; the window definitions are
// loaded from the file that a file_def for "window" names.
struct Databases {
  platform::FactSection general = make_general_store();
  platform::FactSection program_definitions = make_program_definitions();
  platform::FactSection program_values = make_program_values();
  platform::FactSection window_definitions = make_window_definitions();
  platform::FactSection menus = make_menu_definitions();
  platform::FactSection quick_keys = make_quick_key_definitions();
  // The program's own texts, which the framework shows where it speaks for the program.
  ProductIdentity identity;
};

}  // namespace ref
