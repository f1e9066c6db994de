// `modara show --fretboard` as a whole process, started and waited for as a shell would,
// its output to /dev/null: G major on a guitar's 15 frets, and all twelve keys of it on 24
// frets; beside it the same show with the keyboard picture.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

void show(benchmark::State& state, std::vector<std::string> args) {
  args.insert(args.end(), {"--data", MODARA_DATA_DIR});
  for (auto _ : state) {
    const std::optional<bench_support::ProgramEnd> end = bench_support::run_to_end(MODARA_BINARY, args, "/dev/null");
    if (!end) throw std::runtime_error("cannot start " MODARA_BINARY);
    if (end->exit_code != 0) state.SkipWithError("modara show failed");
  }
}

void BM_FretboardGuitar(benchmark::State& state) { show(state, {"show", "scale", "major", "g", "--fretboard"}); }
BENCHMARK(BM_FretboardGuitar)->Unit(benchmark::kMillisecond);

void BM_FretboardTwelveKeys24Frets(benchmark::State& state) {
  show(state, {"show", "scale", "major", "--fretboard", "--frets", "24"});
}
BENCHMARK(BM_FretboardTwelveKeys24Frets)->Unit(benchmark::kMillisecond);

void BM_ShowKeyboard(benchmark::State& state) { show(state, {"show", "scale", "major", "g"}); }
BENCHMARK(BM_ShowKeyboard)->Unit(benchmark::kMillisecond);

}  // namespace
