// The program's entry: --help and --version, then the program on the real terminal and
// sound card. This is the one place run-time errors are caught: by the time the report is
// printed every file is closed and the terminal is given back.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "modara/application.h"
#include "platform/platform.h"
#include "platform/run_time_error.h"
#include "platform/sound/sound_devices.h"
#include "platform/terminal/terminal.h"
#include "ref/copyrite.h"

namespace {

constexpr int kRunTimeErrorExit = 2;
constexpr int kInternalErrorExit = 3;

constexpr const char* kUsage =
    "Usage: modara [-q] [-l] [-s]\n"
    "A keyboard-driven music-theory reference: scales, chords, riffs and songs in every key.\n"
    "Reads scales.dat, chords.dat, riffs.dat and songs.dat from the current folder and\n"
    "writes the matching .prt print files there.\n"
    "\n"
    "  -q         quiet: no sound\n"
    "  -l         low: every note an octave lower\n"
    "  -s         slow: every note twice as long\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Environment: MODARA_WAV=FILE records the sound into FILE (a WAV file) instead of playing it.\n";

int run_program(const std::vector<std::string>& args) {
  platform::Terminal terminal;
  // Notes and pauses wait on the terminal, which takes in the keys typed meanwhile. Declared
  // after the terminal, the sound is destroyed first and can still wait while its last note
  // ends.
  platform::SoundDevices sound =
      platform::make_sound_devices([&terminal](std::chrono::nanoseconds d) { terminal.wait_for(d); });
  platform::Platform platform(platform::Devices{terminal, terminal, *sound.speaker, *sound.clock}, args);
  modara::Application app(platform);
  const int code = app.run();
  platform.close_files();
  terminal.restore();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%s %s\n", ref::kProductName, ref::version_line().c_str());
      return 0;
    }
  }
  try {
    return run_program(args);
  } catch (const platform::ExitRequest& request) {
    return request.code;
  } catch (const platform::RunTimeError& e) {
    std::fprintf(stderr, "modara: run-time error %d: %s\n", e.number(), e.what());
    return kRunTimeErrorExit;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "modara: internal error: %s\n", e.what());
    return kInternalErrorExit;
  }
}
