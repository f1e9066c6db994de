#pragma once
// The speaker with an instrument's voice in place of the square wave: each tone rendered by
// the voice and sounded on the same output, in exactly the samples the square wave would
// take, so notes keep their slots and pauses lie on the same timeline. Inaudible tones pass
// as silence of the same length.
#include <memory>

#include "platform/devices.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/voice_synth.h"

namespace platform {

class VoiceSpeaker : public Speaker {
 public:
  VoiceSpeaker(SoundOutput& output, std::unique_ptr<VoiceSynth> voice);
  void tone(int hz, int centiseconds) override;

 private:
  SoundOutput& output_;
  std::unique_ptr<VoiceSynth> voice_;
};

}  // namespace platform
