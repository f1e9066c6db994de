// A whole program run on the headless devices, with fuzzed catalogue files and keys. Bad
// catalogues end in a run-time error report (exit 2); everything else ends with Esc or the
// end of the keys (exit 0), or an undefined window name (exit 1). Nothing else may happen:
// no other exception, no crash, no hang.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "byte_reader.h"
#include "fuzz_checks.h"
#include "modara/screen/application.h"
#include "platform/platform.h"
#include "platform/program_entry.h"
#include "platform/run_time_error.h"
#include "scratch_folder.h"
#include "tests/support/headless.h"

namespace modara::fuzz {

namespace {

constexpr const char* kCatalogueFiles[] = {"scales.dat", "chords.dat", "riffs.dat", "songs.dat"};
constexpr const char* kFlags[] = {"-q", "-l", "-s"};

void write_catalogues(const std::string& text) {
  for (const char* name : kCatalogueFiles) {
    std::ofstream out(scratch_folder() / name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

int run_session(platform::HeadlessDevices& devices, std::vector<std::string> args) {
  try {
    platform::Platform platform(devices.devices(), std::move(args));
    Application app(platform);
    const int code = app.run();
    platform.close_files();
    return code;
  } catch (const platform::ExitRequest& request) {
    return request.code;
  } catch (const platform::RunTimeError&) {
    return platform::kRunTimeErrorExit;
  }
}

}  // namespace

Problem check_session(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  const std::uint8_t flags = in.byte();
  std::vector<std::string> args;
  for (int i = 0; i < 3; ++i) {
    if (flags & (1 << i)) args.emplace_back(kFlags[i]);
  }
  write_catalogues(in.text(in.value<std::uint16_t>()));

  platform::HeadlessDevices devices;
  for (unsigned char code : in.rest()) devices.keyboard.push_code(code);

  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(scratch_folder());
  int code = -1;
  try {
    code = run_session(devices, std::move(args));
  } catch (const std::exception& e) {
    std::filesystem::current_path(previous);
    return std::string("the session ended with an internal error: ") + e.what();
  }
  std::filesystem::current_path(previous);
  if (code < 0 || code > 2) return "the session ended with exit code " + std::to_string(code);
  return std::nullopt;
}

}  // namespace modara::fuzz
