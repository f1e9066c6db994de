#pragma once
// The synthesiser library, opened at run time the first time a voice is asked for, so that
// a run on the square wave (or a quiet one) never loads it or the libraries it pulls in.
// Only the functions the voices use are looked up; their types come from its own header.
#include <fluidsynth.h>

#include <optional>
#include <string>

namespace platform {

// The helper library's logger (GLib's default log handler), through which the SoundFont
// reader reports damaged files; typed here so that its own header is not needed.
using HelperLogHandler = void (*)(const char* domain, int level, const char* message, void* data);
using SetHelperLogHandler = HelperLogHandler (*)(HelperLogHandler handler, void* data);

struct FluidLibrary {
  decltype(&fluid_set_log_function) set_log_function;
  decltype(&new_fluid_settings) new_settings;
  decltype(&delete_fluid_settings) delete_settings;
  decltype(&fluid_settings_setnum) settings_setnum;
  decltype(&fluid_settings_setint) settings_setint;
  decltype(&new_fluid_synth) new_synth;
  decltype(&delete_fluid_synth) delete_synth;
  decltype(&fluid_synth_sfload) sfload;
  decltype(&fluid_synth_program_change) program_change;
  decltype(&fluid_synth_activate_key_tuning) activate_key_tuning;
  decltype(&fluid_synth_activate_tuning) activate_tuning;
  decltype(&fluid_synth_tune_notes) tune_notes;
  decltype(&fluid_synth_noteon) noteon;
  decltype(&fluid_synth_noteoff) noteoff;
  decltype(&fluid_synth_all_sounds_off) all_sounds_off;
  decltype(&fluid_synth_write_float) write_float;
  SetHelperLogHandler set_helper_log_handler;
};

// The Debian package that holds the library, for the line that says what to install.
inline constexpr const char* kFluidLibraryPackage = "libfluidsynth3";

// Opens the library and looks up every function; nothing when it is not installed (or is
// missing a function). The library runs on one thread: it would otherwise start a thread a
// core to convert samples, which spin while they wait and cost more time than they save. The library stays loaded for the rest of the process: unloading it
// would leave its own helper libraries' exit handlers pointing nowhere.
std::optional<FluidLibrary> open_fluid_library();

}  // namespace platform
