// The program's entry: --help and --version, then the program on the real terminal and
// sound card, through the platform's program entry, which catches run-time errors.
#include <cstdio>
#include <string>
#include <vector>

#include "modara/application.h"
#include "platform/platform.h"
#include "platform/program_entry.h"
#include "ref/copyrite.h"

namespace {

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

int run_program(platform::Platform& platform) {
  modara::Application app(platform);
  return app.run();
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
  return platform::run_on_terminal("modara", args, run_program);
}
