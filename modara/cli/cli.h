#pragma once
// The subcommands: show, find, list, play and voices from the shell, on the same catalogue store
// and note arithmetic as the full-screen program.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "modara/catalogue/catalogue_folder.h"
#include "platform/program_entry.h"
#include "platform/sound/sound_devices.h"

namespace modara {

// Bad input exits as a run-time error does: the program has one failure code.
inline constexpr int kBadInputExit = platform::kRunTimeErrorExit;

struct CliContext {
  std::ostream& out;
  std::ostream& err;
  bool colour = false;  // standard output is a terminal and colours are wanted
  // The speaker and clock that `play` sounds on: the sound card, or MODARA_WAV's file; in
  // the voice given, or the square wave when there is none.
  std::function<platform::SoundDevices(std::unique_ptr<platform::VoiceSynth>)> open_sound;
  // Where the catalogues are looked for when --data names no folder.
  CatalogueSearch catalogues;
};

// Runs a subcommand; `args` starts with its name. Returns the exit code: 0, or 2 after one
// line on the error stream for bad input. A missing or malformed catalogue, or a MIDI file
// that cannot be written, is a run-time error for the program's entry to report.
int run_cli(const std::vector<std::string>& args, CliContext& context);

}  // namespace modara
