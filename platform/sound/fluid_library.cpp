/*
 * Loads the synthesiser with dlopen and fills a table of function pointers from its symbols.
 * open_fluid_library takes the first library name that loads, then passes the members of the table
 * one by one to look_up. The result is all or nothing, so a caller that gets a table can call
 * through its pointers with no null checks.
 */
#include "platform/sound/fluid_library.h"

#include <dlfcn.h>
#include <stdlib.h>

namespace platform {

namespace {

// The library's run-time name on Debian 12 and later, then the development link for
// systems that ship it under another version.
constexpr const char* kLibraryNames[] = {"libfluidsynth.so.3", "libfluidsynth.so"};

// Function is deduced from the member passed in, so the pointer gets that member's type whatever
// the symbol is: name and member must be paired by hand.
template <typename Function>
bool look_up(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

std::optional<FluidLibrary> open_fluid_library() {
  // Read by the threading library as it is loaded; a value the user set is kept.
  ::setenv("OMP_NUM_THREADS", "1", 0);
  void* handle = nullptr;
  for (const char* name : kLibraryNames) {
    if ((handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL)) != nullptr) break;
  }
  if (handle == nullptr) return std::nullopt;
  FluidLibrary fl{};
  // The chain stops at the first name not found, leaving the later members null. The last name
  // belongs to GLib; dlsym finds it through this handle because it also searches the libraries
  // this one depends on.
  const bool complete = look_up(handle, "fluid_set_log_function", fl.set_log_function) &&
                        look_up(handle, "new_fluid_settings", fl.new_settings) &&
                        look_up(handle, "delete_fluid_settings", fl.delete_settings) &&
                        look_up(handle, "fluid_settings_setnum", fl.settings_setnum) &&
                        look_up(handle, "fluid_settings_setint", fl.settings_setint) &&
                        look_up(handle, "new_fluid_synth", fl.new_synth) &&
                        look_up(handle, "delete_fluid_synth", fl.delete_synth) &&
                        look_up(handle, "fluid_synth_sfload", fl.sfload) &&
                        look_up(handle, "fluid_synth_program_change", fl.program_change) &&
                        look_up(handle, "fluid_synth_activate_key_tuning", fl.activate_key_tuning) &&
                        look_up(handle, "fluid_synth_activate_tuning", fl.activate_tuning) &&
                        look_up(handle, "fluid_synth_tune_notes", fl.tune_notes) &&
                        look_up(handle, "fluid_synth_noteon", fl.noteon) &&
                        look_up(handle, "fluid_synth_noteoff", fl.noteoff) &&
                        look_up(handle, "fluid_synth_all_sounds_off", fl.all_sounds_off) &&
                        look_up(handle, "fluid_synth_write_float", fl.write_float) &&
                        look_up(handle, "g_log_set_default_handler", fl.set_helper_log_handler);
  if (!complete) return std::nullopt;
  return fl;
}

}  // namespace platform
