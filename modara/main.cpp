// The program's entry: --help and --version, the subcommands (show, find, list, play), and
// otherwise the full-screen program on the real terminal and sound card, through the
// platform's program entry, which catches run-time errors.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "modara/catalogue/catalogue_folder.h"
#include "modara/screen/application.h"
#include "modara/cli/cli.h"
#include "modara/cli/cli_args.h"
#include "modara/cli/cli_usage.h"
#include "modara/playback/midi_recorder.h"
#include "platform/io/command_line.h"
#include "platform/platform.h"
#include "platform/program_entry.h"
#include "platform/sound/sound_devices.h"

namespace {

constexpr const char* kProgramName = "modara";

// An environment variable's value, when it is set and not empty.
std::optional<std::string> setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// MODARA_MIDI records every note into a MIDI file on its way to the speaker.
int record_when_asked(platform::Speaker& speaker, platform::Clock& clock, const platform::SoundRun& rest) {
  const std::optional<std::string> path = setting("MODARA_MIDI");
  if (!path) return rest(speaker, clock);
  modara::MidiRecording midi(*path, speaker, clock);
  return rest(midi.speaker(), midi.clock());
}

int run_subcommand(const std::vector<std::string>& args) {
  modara::CliContext context{std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1 && !setting("NO_COLOR"),
                             [] { return platform::make_sound_devices(); },
                             {"", setting("MODARA_DATA").value_or(""), ".", platform::program_folder().value_or("")}};
  return modara::run_cli(args, context);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && modara::command_named(args.front())) {
    return platform::run_reporting_errors(kProgramName, [&] { return run_subcommand(args); });
  }
  for (const std::string& arg : args) {
    if (arg == "--help") {
      std::fwrite(modara::program_usage().data(), 1, modara::program_usage().size(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::fputs(modara::version_text().c_str(), stdout);
      return 0;
    }
  }
  // MODARA_DATA is checked before the terminal is taken, so that a bad folder is reported plainly.
  std::string catalogues;
  const int checked = platform::run_reporting_errors(kProgramName, [&] {
    catalogues = modara::screen_catalogue_folder(setting("MODARA_DATA").value_or(""));
    return 0;
  });
  if (checked != 0) return checked;
  auto program = [&catalogues](platform::Platform& platform) {
    modara::Application app(platform, catalogues);
    return app.run();
  };
  return platform::run_on_terminal(kProgramName, args, program, record_when_asked);
}
