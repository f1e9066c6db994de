#include "platform/sound/wav_output.h"

#include <cerrno>
#include <cstring>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

// The error `number` for `path`, with the system's reason that errno holds now.
[[noreturn]] void fail(int number, const char* what, const std::string& path) {
  const int reason = errno;
  throw RunTimeError(number, std::string(what) + " \"" + path + "\": " + std::strerror(reason));
}

WavFile create_or_throw(const std::string& path, int sample_rate) {
  std::optional<WavFile> wav = WavFile::create(path, sample_rate);
  if (!wav) fail(error::kCannotCreate, "Cannot create the sound file", path);
  return std::move(*wav);
}

}  // namespace

WavOutput::WavOutput(const std::string& path, int sample_rate)
    : path_(path), wav_(create_or_throw(path, sample_rate)) {
  // Created, but a device such as /dev/full can still refuse the first bytes.
  if (!wav_.write_header()) fail(error::kWriteFailed, "Cannot write the sound file", path_);
}

void WavOutput::play(std::span<const std::int16_t> samples) {
  if (!wav_.append(samples)) fail(error::kWriteFailed, "Cannot write the sound file", path_);
}

void WavOutput::rest(std::int64_t frames) {
  if (!wav_.append_silence(frames)) fail(error::kWriteFailed, "Cannot write the sound file", path_);
}

}  // namespace platform
