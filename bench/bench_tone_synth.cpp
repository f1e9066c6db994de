// Time to render one note of the usual length (18 hundredths of a second at 48 kHz), low,
// middle and high on the pitch ladder: low notes carry the most harmonics below Nyquist.
#include <benchmark/benchmark.h>

#include "platform/sound/tone_synth.h"

namespace {

void BM_RenderNote(benchmark::State& state) {
  const int hz = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<std::int16_t> note = platform::render_tone(hz, 18);
    benchmark::DoNotOptimize(note.data());
  }
  state.SetLabel(std::to_string(hz) + " Hz, 18 cs");
}

BENCHMARK(BM_RenderNote)->Arg(262)->Arg(523)->Arg(1046)->Arg(2093)->Unit(benchmark::kMicrosecond);

}  // namespace
