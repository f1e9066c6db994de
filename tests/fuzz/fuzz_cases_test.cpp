// Every stored fuzz input, the seed corpus and the cases a fuzzer once found faults with,
// runs through its target's check in the ordinary test run, on every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_checks.h"

namespace modara::fuzz {
namespace {

std::vector<std::filesystem::path> stored_cases(std::string_view target) {
  std::vector<std::filesystem::path> files;
  for (const char* kind : {"corpus", "regressions"}) {
    const std::filesystem::path dir = std::filesystem::path(MODARA_FUZZ_DIR) / kind / target;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  return files;
}

std::string bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoredFuzzCases : public ::testing::TestWithParam<Target> {};

TEST_P(StoredFuzzCases, PassTheirCheck) {
  const std::vector<std::filesystem::path> files = stored_cases(GetParam().name);
  ASSERT_FALSE(files.empty()) << "no seed inputs for " << GetParam().name;
  for (const std::filesystem::path& file : files) {
    const std::string bytes = bytes_of(file);
    const Problem problem =
        GetParam().check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_FALSE(problem.has_value()) << file << ": " << problem.value_or("");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, StoredFuzzCases, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace modara::fuzz
