// The program's entry: --help and --version, the subcommands (show, find, list, play), and
// otherwise the full-screen program on the real terminal and sound card, through the
// platform's program entry, which catches run-time errors.
#include <unistd.h>

#include <algorithm>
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
#include "modara/playback/tone_options.h"
#include "modara/playback/voice_choice.h"
#include "modara/quiz/quiz_args.h"
#include "modara/quiz/quiz_program.h"
#include "platform/io/command_line.h"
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

// MODARA_VOICE plays the notes in an instrument's voice; where it cannot be had the notes
// stay on the square wave, and `notice` says why on the status line. A quiet run needs none.
platform::VoicePick voice_when_asked(const std::vector<std::string>& args, std::string& notice) {
  return [&args, &notice]() -> std::unique_ptr<platform::VoiceSynth> {
    const std::optional<std::string> name = setting("MODARA_VOICE");
    if (!name || modara::first_tone_option(platform::command_tail(args)).quiet) return nullptr;
    modara::VoiceChoice choice = modara::load_voice(*name);
    if (auto* refused = std::get_if<modara::VoiceRefused>(&choice)) {
      notice = "Square wave: " + refused->notice;
      return nullptr;
    }
    return std::move(std::get<std::unique_ptr<platform::VoiceSynth>>(choice));
  };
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
                             [](std::unique_ptr<platform::VoiceSynth> voice) {
                               return platform::make_sound_devices(platform::sleep_steadily, std::move(voice));
                             },
                             {"", setting("MODARA_DATA").value_or(""), ".", platform::program_folder().value_or("")}};
  return checked(modara::run_cli(args, context), out);
}

int print(const std::string& text) {
  platform::CheckedOutput out(STDOUT_FILENO);
  out << text;
  return checked(0, out);
}

// modara quiz: the ear trainer, full screen. Bad arguments, or a voice that cannot be had, are
// one line before the terminal is taken over; the voice is loaded then too, before any note.
int run_quiz_command(const std::vector<std::string>& args) {
  const modara::quiz::ParsedQuizArgs parsed = modara::quiz::parse_quiz_args(args);
  if (!parsed.settings) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return modara::kBadInputExit;
  }
  const modara::quiz::QuizSettings& settings = *parsed.settings;
  if (settings.help) {
    std::fwrite(modara::quiz::quiz_usage().data(), 1, modara::quiz::quiz_usage().size(), stdout);
    return 0;
  }
  std::unique_ptr<platform::VoiceSynth> voice;
  if (settings.voice) {
    std::optional<modara::VoiceRefused> refused = modara::check_voice_name(*settings.voice);
    if (!refused && !settings.quiet()) {
      modara::VoiceChoice choice = modara::load_voice(*settings.voice);
      if (auto* loaded = std::get_if<std::unique_ptr<platform::VoiceSynth>>(&choice)) {
        voice = std::move(*loaded);
      } else {
        refused = std::get<modara::VoiceRefused>(choice);
      }
    }
    if (refused) {
      std::fprintf(stderr, "modara quiz: %s\n", refused->line.c_str());
      return modara::kBadInputExit;
    }
  }
  // Only the tone options reach the tone path, which looks for them anywhere in its tail.
  return platform::run_on_terminal(
      kProgramName, settings.tone_options,
      [&settings](platform::Platform& platform) { return modara::quiz::run_quiz(platform, settings); }, {},
      [&voice] { return std::move(voice); });
}

}  // namespace

int main(int argc, char** argv) {
  platform::hold_standard_descriptors();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "quiz") {
    return platform::run_reporting_errors(kProgramName, [&] { return run_quiz_command(args); });
  }
  if (!args.empty() && modara::command_named(args.front())) {
    return platform::run_reporting_errors(kProgramName, [&] { return run_subcommand(args); });
  }
  for (const std::string& arg : args) {
    if (arg == "--help") return print(std::string(modara::program_usage()));
    if (arg == "--version") return print(modara::version_text());
  }
  // MODARA_DATA is checked before the terminal is taken, so that a bad folder is reported plainly.
  std::string catalogues;
  const int checked = platform::run_reporting_errors(kProgramName, [&] {
    catalogues = modara::screen_catalogue_folder(setting("MODARA_DATA").value_or(""));
    return 0;
  });
  if (checked != 0) return checked;
  std::string notice;
  const auto run_program = [&catalogues, &notice](platform::Platform& platform) {
    modara::Application app(platform, catalogues, notice);
    return app.run();
  };
  return platform::run_on_terminal(kProgramName, args, run_program, record_when_asked,
                                   voice_when_asked(args, notice));
}
