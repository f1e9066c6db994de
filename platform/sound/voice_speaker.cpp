/*
 * Gives each tone a frame count, then rests that long or has the voice render it into the output.
 */
#include "platform/sound/voice_speaker.h"

#include "platform/sound/tone_synth.h"

namespace platform {

VoiceSpeaker::VoiceSpeaker(SoundOutput& output, std::unique_ptr<VoiceSynth> voice)
    : output_(output), voice_(std::move(voice)) {}

void VoiceSpeaker::tone(int hz, int centiseconds) {
  // Counted at the output's rate: 50 centiseconds at 48000 Hz make 24000 frames.
  const std::int64_t frames = samples_for(centiseconds, output_.sample_rate());
  if (!is_audible(hz)) {
    output_.rest(frames);
    return;
  }
  voice_->sound_note(hz, frames, [this](std::span<const std::int16_t> block) { output_.play(block); });
}

}  // namespace platform
