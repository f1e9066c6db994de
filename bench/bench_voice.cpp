// Instrument voices: how long loading one takes (the library, the SoundFont, the loudness
// match), and the delay a voice adds to the first note: the time from the note's slot to
// its first samples reaching the output, beside the square wave's. Also the whole note's
// rendering, which must stay far inside the note's own 0.18 s; and `modara play` as a whole
// process into a WAV file with a voice, on the square wave, and quiet with a voice named,
// which must cost no more than the square wave.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "program_run.h"
#include "platform/sound/synth_speaker.h"
#include "tests/temp_folder.h"
#include "platform/sound/voice_speaker.h"
#include "platform/sound/voice_synth.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes the samples and notes when the first of a note arrived.
class TimingOutput : public platform::SoundOutput {
 public:
  int sample_rate() const override { return platform::kSoundSampleRate; }
  void play(std::span<const std::int16_t>) override {
    if (!first) first = Clock::now();
  }
  void rest(std::int64_t) override {}
  std::optional<Clock::time_point> first;
};

std::unique_ptr<platform::VoiceSynth> piano(benchmark::State& state) {
  platform::VoiceLoad load = platform::VoiceSynth::load(0, std::nullopt);
  if (auto* voice = std::get_if<std::unique_ptr<platform::VoiceSynth>>(&load)) return std::move(*voice);
  state.SkipWithError(std::get<platform::VoiceUnavailable>(load).missing.c_str());
  return nullptr;
}

void BM_VoiceLoad(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(piano(state));
}
BENCHMARK(BM_VoiceLoad)->Unit(benchmark::kMillisecond);

// The note's slot begins when tone() is called; its sound begins with the first samples.
void first_note_delay(benchmark::State& state, platform::Speaker& speaker, TimingOutput& output) {
  for (auto _ : state) {
    output.first.reset();
    const Clock::time_point slot = Clock::now();
    speaker.tone(523, 18);
    state.SetIterationTime(std::chrono::duration<double>(*output.first - slot).count());
  }
}

void BM_FirstNoteDelayVoice(benchmark::State& state) {
  TimingOutput output;
  std::unique_ptr<platform::VoiceSynth> voice = piano(state);
  if (!voice) return;
  platform::VoiceSpeaker speaker(output, std::move(voice));
  first_note_delay(state, speaker, output);
}
BENCHMARK(BM_FirstNoteDelayVoice)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FirstNoteDelaySquare(benchmark::State& state) {
  TimingOutput output;
  platform::SynthSpeaker speaker(output);
  first_note_delay(state, speaker, output);
}
BENCHMARK(BM_FirstNoteDelaySquare)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeNoteVoice(benchmark::State& state) {
  TimingOutput output;
  std::unique_ptr<platform::VoiceSynth> voice = piano(state);
  if (!voice) return;
  platform::VoiceSpeaker speaker(output, std::move(voice));
  for (auto _ : state) speaker.tone(523, 18);
}
BENCHMARK(BM_WholeNoteVoice)->Unit(benchmark::kMicrosecond);

void play(benchmark::State& state, std::vector<std::string> args) {
  const testing_support::TempFolder scratch("modara-bench-voice");
  setenv("MODARA_WAV", scratch.path("out.wav").c_str(), 1);
  args.insert(args.end(), {"--data", MODARA_DATA_DIR});
  for (auto _ : state) {
    const std::optional<bench_support::ProgramEnd> end = bench_support::run_to_end(MODARA_BINARY, args, "/dev/null");
    if (!end) throw std::runtime_error("cannot start " MODARA_BINARY);
    if (end->exit_code != 0) state.SkipWithError("modara play failed");
  }
  unsetenv("MODARA_WAV");
}

void BM_PlayProcessVoice(benchmark::State& state) { play(state, {"play", "chord", "major", "c", "--voice", "piano"}); }
BENCHMARK(BM_PlayProcessVoice)->Unit(benchmark::kMillisecond);

void BM_PlayProcessSquare(benchmark::State& state) { play(state, {"play", "chord", "major", "c"}); }
BENCHMARK(BM_PlayProcessSquare)->Unit(benchmark::kMillisecond);

void BM_PlayProcessQuietVoice(benchmark::State& state) {
  play(state, {"play", "chord", "major", "c", "-q", "--voice", "piano"});
}
BENCHMARK(BM_PlayProcessQuietVoice)->Unit(benchmark::kMillisecond);

}  // namespace
