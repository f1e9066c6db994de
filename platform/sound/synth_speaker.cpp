#include "platform/sound/synth_speaker.h"

#include <array>

namespace platform {

namespace {
// Tones are rendered a block at a time, so even a very long one needs little memory.
constexpr std::size_t kBlockSamples = 4096;
}  // namespace

SynthSpeaker::SynthSpeaker(SoundOutput& output, ToneSettings settings)
    : output_(output), settings_(settings) {
  settings_.sample_rate = output_.sample_rate();
}

void SynthSpeaker::tone(int hz, int centiseconds) {
  ToneSynth synth(hz, centiseconds, settings_);
  if (!synth.audible()) {
    output_.rest(synth.length());
    return;
  }
  std::array<std::int16_t, kBlockSamples> block;
  while (std::size_t count = synth.render(block)) output_.play(std::span(block).first(count));
}

}  // namespace platform
