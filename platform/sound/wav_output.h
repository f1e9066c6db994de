#pragma once
// Sound recorded into a WAV file instead of being heard: tones and pauses become samples
// and silence at once, without waiting, so the file holds the exact timeline of a run.
#include <string>

#include "platform/sound/sound_output.h"
#include "platform/sound/wav_file.h"

namespace platform {

class WavOutput : public SoundOutput {
 public:
  // Creates (or empties) `path`. Error 1105, naming the file, when it cannot be created.
  WavOutput(const std::string& path, int sample_rate);

  int sample_rate() const override { return wav_.sample_rate(); }
  // Error 1106, naming the file, when a write fails.
  void play(std::span<const std::int16_t> samples) override;
  void rest(std::int64_t frames) override;

 private:
  std::string path_;
  WavFile wav_;
};

}  // namespace platform
