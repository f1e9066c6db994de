#pragma once
// Sound recorded into a WAV file instead of being heard: tones and pauses become samples
// and silence at once, without waiting, so the file holds the exact timeline of a run.
#include <string>

#include "platform/sound/sound_output.h"
#include "platform/sound/wav_file.h"

namespace platform {

class WavOutput : public SoundOutput {
 public:
  // Starts the recording of `path`: errors as WavFile's, naming the file.
  WavOutput(const std::string& path, int sample_rate) : wav_(path, sample_rate) {}
  // The recording made exact; should that fail, it stays as valid as it was.
  ~WavOutput() override;

  int sample_rate() const override { return wav_.sample_rate(); }
  void play(std::span<const std::int16_t> samples) override { wav_.append(samples); }
  void rest(std::int64_t frames) override { wav_.append_silence(frames); }

 private:
  WavFile wav_;
};

}  // namespace platform
