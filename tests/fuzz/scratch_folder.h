#pragma once
// A folder of the process's own for the fuzz checks that need files, made once and reused
// by every input (a fuzzer runs millions of inputs in one process), removed at exit.
#include <filesystem>

#include "tests/temp_folder.h"

namespace modara::fuzz {

inline const std::filesystem::path& scratch_folder() {
  static const testing_support::TempFolder folder("modara-fuzz");
  return folder.dir();
}

}  // namespace modara::fuzz
