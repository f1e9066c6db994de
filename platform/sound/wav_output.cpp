#include "platform/sound/wav_output.h"

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

WavFile create_or_throw(const std::string& path, int sample_rate) {
  std::optional<WavFile> wav = WavFile::create(path, sample_rate);
  if (!wav) throw RunTimeError(error::kCannotCreate, "Cannot create the sound file " + path);
  return std::move(*wav);
}

}  // namespace

WavOutput::WavOutput(const std::string& path, int sample_rate)
    : path_(path), wav_(create_or_throw(path, sample_rate)) {}

void WavOutput::play(std::span<const std::int16_t> samples) {
  if (!wav_.append(samples)) throw RunTimeError(error::kWriteFailed, "Cannot write the sound file " + path_);
}

void WavOutput::rest(std::int64_t frames) {
  if (!wav_.append_silence(frames)) throw RunTimeError(error::kWriteFailed, "Cannot write the sound file " + path_);
}

}  // namespace platform
