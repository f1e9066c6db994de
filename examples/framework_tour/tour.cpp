#include "examples/framework_tour/tour.h"

#include <string>

#include "examples/framework_tour/steps.h"
#include "platform/io/command_line.h"
#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/longmenu.h"
#include "ref/novell.h"
#include "ref/window.h"

namespace tour {

namespace {

using platform::Fact;

constexpr std::string_view kDefinitionsFile = "framework-tour.def";
constexpr char kShade = '\xB1';

// The definitions file beside the executable; where the system cannot say where that is,
// the file of that name in the working folder.
void name_definitions_file(ref::Databases& databases) {
  const std::optional<std::string> folder = platform::program_folder();
  const std::string file = folder ? *folder + "/" + std::string(kDefinitionsFile) : std::string(kDefinitionsFile);
  databases.program_definitions.add("file_def", {"window", file});
}

// The beep of the information box sounds unless "-q" is given, as the notes of the music
// program do.
void set_sound(platform::Platform& platform, ref::Databases& databases) {
  const bool quiet = platform.command_tail().find("-q") != std::string::npos;
  if (!quiet) databases.program_definitions.add("toggle_def", {"sound", "on"});
}

// The quick keys of the status lines that the "Status lines" step shows.
void add_quick_keys(ref::Databases& databases) {
  auto bind = [&](const ref::Key& key, const char* name) {
    databases.quick_keys.add("quick_key_def", {ref::to_term(key), name, platform::Term{"stop", {}}});
  };
  bind(ref::Key::fkey(1), "keys_f");
  bind(ref::Key::fkey(12), "keys_shift");
  bind(ref::Key::alt('S'), "keys_alt");
  bind(ref::Key::character('x'), "keys_ctrl");  // a plain character has no label: the next one counts
  bind(ref::Key::ctrl('X'), "keys_ctrl");
  bind(ref::Key::character('p'), "keys_plain");
}

ref::Items menu_entries() {
  ref::Items entries;
  for (const Step& step : steps()) entries.emplace_back(step.entry);
  return entries;
}

}  // namespace

// The tour's own texts, where the framework speaks for the program.
constexpr ref::ProductIdentity kTourIdentity{
    "Framework tour", "Every service of the framework, on this terminal and its speaker", "1.0", "27-Apr-1992",
    "The framework tour", " Framework tour"};

int run(platform::Platform& platform) {
  ref::Databases databases;
  databases.identity = kTourIdentity;
  name_definitions_file(databases);
  set_sound(platform, databases);
  add_quick_keys(databases);
  Tour tour{platform, databases};

  // The first named window loads the definitions, which the title box then finds.
  ref::window_make(platform, databases, "background");
  ref::fill_window(platform, kShade);
  ref::title_box(platform, databases, "tour");
  ref::status_make(platform, databases, "menu");

  ref::Longmenu menu(platform, ref::MenuDefinitions{databases.general, databases.menus}, nullptr,
                     ref::MenuSpec{5, 2, 12, ref::attr::kMenu, ref::attr::kMenuFrame, menu_entries(),
                                   " Framework tour ", 0});
  while (std::optional<int> choice = menu.next()) {
    if (!steps()[static_cast<std::size_t>(*choice - 1)].run(tour)) break;
    // The menu resumes in its own window, whatever the step made active.
    platform.windows().go_to(ref::window::kMenu);
  }
  platform.windows().remove_all();
  platform.present();
  return 0;
}

}  // namespace tour
