#pragma once
// A 16-bit mono PCM WAV file that grows as samples are appended. The header's sizes are
// rewritten and the file flushed after every append, so whatever has been written so far is
// a complete, playable file even if the process is killed. Where an operation fails, errno
// says why.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

class WavFile {
 public:
  // Creates `path`, or empties it; nothing when it cannot be. The file is empty until
  // write_header() or the first append.
  static std::optional<WavFile> create(const std::string& path, int sample_rate);

  // Writes the header for the samples so far and flushes; false when the write fails.
  bool write_header();

  // Appends `samples`, or as many zero samples as `frames` says; false when the write
  // fails or the file would outgrow what a WAV header can describe.
  bool append(std::span<const std::int16_t> samples);
  bool append_silence(std::int64_t frames);

  int sample_rate() const { return sample_rate_; }
  std::int64_t frames() const { return frames_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  WavFile(std::unique_ptr<std::FILE, Closer> file, int sample_rate)
      : file_(std::move(file)), sample_rate_(sample_rate) {}

  std::unique_ptr<std::FILE, Closer> file_;
  int sample_rate_;
  std::int64_t frames_ = 0;
};

}  // namespace platform
