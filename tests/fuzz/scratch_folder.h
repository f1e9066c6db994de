#pragma once
// A folder of the process's own for the fuzz checks that need files, made once and reused
// by every input: a fuzzer runs millions of inputs in one process.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace modara::fuzz {

inline const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("modara-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

}  // namespace modara::fuzz
