// The libFuzzer entry for one target, chosen at build time by MODARA_FUZZ_TARGET (an index
// into kTargets). A problem is reported and aborts, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& target = modara::fuzz::kTargets[MODARA_FUZZ_TARGET];
  if (const modara::fuzz::Problem problem = target.check(data, size)) {
    std::fprintf(stderr, "fuzz target %.*s: %s\n", static_cast<int>(target.name.size()),
                 target.name.data(), problem->c_str());
    std::abort();
  }
  return 0;
}
