// The subcommands as whole processes over a catalogue of 1,000,000 scales: `list` (which
// streams the names from the store; its peak memory is a counter), and `show` with an
// unknown name, short and 1,000 characters long (suggesting close names compares only
// their beginnings, so the two should take about the same time).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue_file.h"
#include "program_run.h"

namespace {

constexpr int kItems = 1000000;

const bench_support::CatalogueFolder& large_catalogue() {
  static const auto folder = std::make_unique<bench_support::CatalogueFolder>(kItems);
  return *folder;
}

void run_in_large(benchmark::State& state, std::vector<std::string> args, int expected_exit) {
  args.insert(args.end(), {"--data", large_catalogue().dir().string()});
  long peak_kib = 0;
  for (auto _ : state) {
    const std::optional<bench_support::ProgramEnd> end = bench_support::run_to_end(MODARA_BINARY, args, "/dev/null", "/dev/null");
    if (!end || end->exit_code != expected_exit) {
      state.SkipWithError("the program did not end as expected");
      return;
    }
    peak_kib = std::max(peak_kib, end->peak_rss_kib);
  }
  state.counters["peak MB"] = static_cast<double>(peak_kib) / 1024.0;
}

void BM_ListOfAMillion(benchmark::State& state) { run_in_large(state, {"list", "scale"}, 0); }
BENCHMARK(BM_ListOfAMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ShortUnknownNameInAMillion(benchmark::State& state) { run_in_large(state, {"show", "scale", "qqqq"}, 2); }
BENCHMARK(BM_ShortUnknownNameInAMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LongUnknownNameInAMillion(benchmark::State& state) {
  run_in_large(state, {"show", "scale", std::string(1000, 'q')}, 2);
}
BENCHMARK(BM_LongUnknownNameInAMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
