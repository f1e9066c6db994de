#pragma once
// A headless platform with every fact section of the framework, and helpers to give it
// window definitions and to read boxes back off the virtual screen.
#include <string>
#include <string_view>

#include "headless_screen.h"
#include "platform/facts/fact_loader.h"
#include "ref/tdoms.h"

namespace testing_support {

// A program of the tests' own on the framework, so that what the framework shows of a
// program is seen to come from the program.
inline constexpr ref::ProductIdentity kTestbedIdentity{
    "Testbed", "A program to try the framework on", "2.5", "01-Jan-2000", "Testbed makers, 2000",
    " Testbed: the framework on trial"};

struct FrameworkScreen : HeadlessScreen {
  using HeadlessScreen::HeadlessScreen;

  ref::Databases databases = [] {
    ref::Databases made;
    made.identity = kTestbedIdentity;
    return made;
  }();

  // Window definitions as if loaded from their file: the facts and the flag "window".
  void define(std::string_view facts) {
    platform::load_fact_text(databases.window_definitions, facts, "test definitions");
    databases.general.add("flag", {"window"});
  }
  void add_file_def(const std::string& file_name) {
    databases.program_definitions.add("file_def", {"window", file_name});
  }
  void add_quick_key(const ref::Key& key, const std::string& name) {
    databases.quick_keys.add("quick_key_def", {ref::to_term(key), name, platform::Term{"stop", {}}});
  }

  // Row `row` of the screen, from column `col` for `len` cells.
  std::string text_at(int row, int col, int len) const { return platform.screen().text(row, col, len); }
  std::string bottom_row() const { return platform.screen().row_text(platform.screen().rows() - 1); }
};

// The status_def of the message box's status line, as a definitions file holds it.
inline constexpr std::string_view kMessageStatusDef = "status_def(\"message\",112,\"Press any key\")\n";

}  // namespace testing_support
