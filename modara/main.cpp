// The program's entry: --help and --version, the subcommands (show, find, list, play), and
// otherwise the full-screen program on the real terminal and sound card. This is the one
// place run-time errors are caught: by the time the report is printed every file is closed
// and the terminal is given back.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "modara/application.h"
#include "modara/cli.h"
#include "modara/cli_args.h"
#include "modara/cli_usage.h"
#include "modara/midi_recorder.h"
#include "platform/platform.h"
#include "platform/run_time_error.h"
#include "platform/sound/sound_devices.h"
#include "platform/terminal/terminal.h"

namespace {

constexpr int kRunTimeErrorExit = 2;
constexpr int kInternalErrorExit = 3;

// An environment variable's value, when it is set and not empty.
std::optional<std::string> setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

int run_program(const std::vector<std::string>& args) {
  platform::Terminal terminal;
  // Notes and pauses wait on the terminal, which takes in the keys typed meanwhile. Declared
  // after the terminal, the sound is destroyed first and can still wait while its last note
  // ends.
  platform::SoundDevices sound =
      platform::make_sound_devices([&terminal](std::chrono::nanoseconds d) { terminal.wait_for(d); });
  // MODARA_MIDI records every note into a MIDI file on its way to the speaker.
  std::optional<modara::MidiRecording> midi;
  if (std::optional<std::string> path = setting("MODARA_MIDI")) midi.emplace(*path, *sound.speaker, *sound.clock);
  platform::Speaker& speaker = midi ? midi->speaker() : *sound.speaker;
  platform::Clock& clock = midi ? midi->clock() : *sound.clock;
  platform::Platform platform(platform::Devices{terminal, terminal, speaker, clock}, args);
  modara::Application app(platform);
  const int code = app.run();
  platform.close_files();
  terminal.restore();
  return code;
}

int run_subcommand(const std::vector<std::string>& args) {
  modara::CliContext context{std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1 && !setting("NO_COLOR"),
                             [] { return platform::make_sound_devices(); }};
  return modara::run_cli(args, context);
}

int guarded(const std::function<int()>& run) {
  try {
    return run();
  } catch (const platform::ExitRequest& request) {
    return request.code;
  } catch (const platform::RunTimeError& e) {
    std::cout.flush();
    std::fprintf(stderr, "modara: run-time error %d: %s\n", e.number(), e.what());
    return kRunTimeErrorExit;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::fprintf(stderr, "modara: internal error: %s\n", e.what());
    return kInternalErrorExit;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && modara::command_named(args.front())) {
    return guarded([&] { return run_subcommand(args); });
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
  return guarded([&] { return run_program(args); });
}
