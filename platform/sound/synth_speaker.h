#pragma once
// The speaker: renders each tone as the PC speaker's square wave and sounds it on a sound
// output. Inaudible tones (20 kHz and above) pass as silence of the same length.
#include "platform/devices.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/tone_synth.h"

namespace platform {

class SynthSpeaker : public Speaker {
 public:
  explicit SynthSpeaker(SoundOutput& output, ToneSettings settings = {});
  void tone(int hz, int centiseconds) override;

 private:
  SoundOutput& output_;
  ToneSettings settings_;
};

}  // namespace platform
