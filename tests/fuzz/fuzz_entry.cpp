// The libFuzzer entry for one target, chosen at build time by MODARA_FUZZ_TARGET (the name
// of one of kTargets). A problem is reported and aborts, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "fuzz_checks.h"

namespace {

constexpr std::size_t target_index(std::string_view name) {
  std::size_t i = 0;
  while (i < std::size(modara::fuzz::kTargets) && modara::fuzz::kTargets[i].name != name) ++i;
  return i;
}

constexpr std::size_t kChosen = target_index(MODARA_FUZZ_TARGET);
static_assert(kChosen < std::size(modara::fuzz::kTargets), "MODARA_FUZZ_TARGET names no fuzz target");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& target = modara::fuzz::kTargets[kChosen];
  if (const modara::fuzz::Problem problem = target.check(data, size)) {
    std::fprintf(stderr, "fuzz target %.*s: %s\n", static_cast<int>(target.name.size()),
                 target.name.data(), problem->c_str());
    std::abort();
  }
  return 0;
}
