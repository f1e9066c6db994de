// Writing a full 80x25 screen of text through the window layer, per cell.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/screen/window_layer.h"

namespace {

void BM_WriteFullScreen(benchmark::State& state) {
  platform::WindowLayer windows;
  windows.open(1, 19, 0, "", 0, 0, 25, 80);
  std::string text;
  // 80 * 25 = 2000 letters, one for each cell of the window, so a single write goes once over the
  // whole screen.
  for (int i = 0; i < 80 * 25; ++i) text += static_cast<char>('A' + i % 26);
  for (auto _ : state) {
    windows.set_cursor(0, 0);
    windows.write(text);
    benchmark::DoNotOptimize(windows.screen().at(24, 79));
  }
  const double cells = static_cast<double>(state.iterations()) * 80 * 25;
  // Rate and invert together turn the cell count into time per cell: 2,000,000 cells in 0.02 s
  // come out as 10 ns.
  state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteFullScreen);

void BM_WriteFullScreenInFields(benchmark::State& state) {
  platform::WindowLayer windows;
  windows.open(1, 19, 31, "", 0, 0, 25, 80);
  const std::string line(78, 'x');
  for (auto _ : state) {
    // Rows and columns count from inside the frame, so 23 rows of 78 fill a 25x80 window; row 22,
    // column 77 is screen cell (23, 78).
    for (int r = 0; r < 23; ++r) windows.field(r, 0, 78, line);
    benchmark::DoNotOptimize(windows.screen().at(23, 78));
  }
  const double cells = static_cast<double>(state.iterations()) * 23 * 78;
  state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteFullScreenInFields);

}  // namespace
