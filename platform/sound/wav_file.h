#pragma once
// A 16-bit mono PCM WAV file written as a recording (see recording_file.h): valid at every
// instant, its samples followed only by silence while it is recorded, and exact once
// finished.
#include <cstdint>
#include <span>
#include <string>

#include "platform/sound/recording_file.h"

namespace platform {

class WavFile {
 public:
  // Starts the file with no samples: errors as RecordingFile's, naming it a "sound file".
  WavFile(const std::string& path, int sample_rate);

  // Appends `samples`, or as many zero samples as `frames` says: 1106 with the reason when
  // the file cannot take them or would outgrow what a WAV header can describe.
  void append(std::span<const std::int16_t> samples);
  void append_silence(std::int64_t frames);
  // The file exact, with no silence after the last sample.
  void finish() { file_.finish(); }

  int sample_rate() const { return sample_rate_; }
  std::int64_t frames() const;

 private:
  int sample_rate_;
  RecordingFile file_;
};

}  // namespace platform
