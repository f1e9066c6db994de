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

#include "modara/screen/application.h"
#include "modara/cli/cli.h"
#include "modara/cli/cli_args.h"
#include "modara/cli/cli_usage.h"
#include "modara/playback/midi_recorder.h"
#include "platform/io/checked_output.h"
#include "platform/platform.h"
#include "platform/program_entry.h"
#include "platform/sound/sound_devices.h"

namespace {

constexpr const char* kProgramName = "modara";
constexpr const char* kSessionTrackName = "Modara session";

// An environment variable's value, when it is set and not empty.
std::optional<std::string> setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

int run_program(platform::Platform& platform) {
  modara::Application app(platform);
  return app.run();
}

// MODARA_MIDI records every note into a MIDI file on its way to the speaker.
int record_when_asked(platform::Speaker& speaker, platform::Clock& clock, const platform::SoundRun& rest) {
  const std::optional<std::string> path = setting("MODARA_MIDI");
  if (!path) return rest(speaker, clock);
  modara::MidiRecording midi(*path, modara::MidiTrackInfo{kSessionTrackName, std::nullopt}, speaker, clock);
  return rest(midi.speaker(), midi.clock());
}

// The exit code of a run whose output went to `out`: a write that failed turns success
// into exit 2, with the system's reason on standard error.
int checked(int code, platform::CheckedOutput& out) {
  if (const std::optional<std::string> reason = out.finish()) {
    std::cerr << kProgramName << ": cannot write the output: " << *reason << '\n';
    return platform::kRunTimeErrorExit;
  }
  return code;
}

int run_subcommand(const std::vector<std::string>& args) {
  platform::CheckedOutput out(STDOUT_FILENO);
  modara::CliContext context{out, std::cerr, ::isatty(STDOUT_FILENO) == 1 && !setting("NO_COLOR"),
                             [] { return platform::make_sound_devices(); }};
  return checked(modara::run_cli(args, context), out);
}

int print(const std::string& text) {
  platform::CheckedOutput out(STDOUT_FILENO);
  out << text;
  return checked(0, out);
}

}  // namespace

int main(int argc, char** argv) {
  platform::hold_standard_descriptors();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && modara::command_named(args.front())) {
    return platform::run_reporting_errors(kProgramName, [&] { return run_subcommand(args); });
  }
  for (const std::string& arg : args) {
    if (arg == "--help") return print(std::string(modara::program_usage()));
    if (arg == "--version") return print(modara::version_text());
  }
  return platform::run_on_terminal(kProgramName, args, run_program, record_when_asked);
}
