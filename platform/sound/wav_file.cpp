#include "platform/sound/wav_file.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::int64_t kHeaderBytes = 44;
constexpr std::int64_t kBytesPerFrame = 2;  // 16-bit mono
// The RIFF size field counts everything after its own 8 bytes and must fit in 32 bits.
constexpr std::int64_t kMaxDataBytes = (0xFFFFFFFFLL - (kHeaderBytes - 8)) & ~1LL;
// The silence kept ready after the samples: a second at least, a quarter of what is
// recorded at most, so a recording is copied anew rarely and never ends in much silence.
constexpr std::int64_t kSpareSeconds = 1;
constexpr std::int64_t kSpareShare = 4;

void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// The silence after the samples is more samples: zero bytes, with nothing to mark them.
class WavLayout : public RecordingLayout {
 public:
  explicit WavLayout(int sample_rate) : rate_(static_cast<std::uint32_t>(sample_rate)) {}

  std::string head(std::int64_t room) const override {
    const auto data_bytes = static_cast<std::uint32_t>(room);
    std::string out = "RIFF";
    put_le(out, static_cast<std::uint32_t>(kHeaderBytes - 8) + data_bytes, 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);  // size of the format chunk
    put_le(out, 1, 2);   // PCM
    put_le(out, 1, 2);   // mono
    put_le(out, rate_, 4);
    put_le(out, rate_ * kBytesPerFrame, 4);  // bytes per second
    put_le(out, kBytesPerFrame, 2);          // block align
    put_le(out, 16, 2);                      // bits per sample
    out += "data";
    put_le(out, data_bytes, 4);
    return out;
  }
  std::string filler_head(std::int64_t) const override { return ""; }
  bool fits(std::int64_t spare) const override { return spare % kBytesPerFrame == 0; }
  std::string end() const override { return ""; }
  std::int64_t spare_after(std::int64_t body) const override {
    return std::max<std::int64_t>(kSpareSeconds * rate_ * kBytesPerFrame, body / kSpareShare);
  }
  std::int64_t largest_room() const override { return kMaxDataBytes; }

 private:
  std::uint32_t rate_;
};

std::unique_ptr<RecordingLayout> wav_layout(int sample_rate) {
  if (sample_rate <= 0) throw std::invalid_argument("a WAV file needs a sample rate above 0");
  return std::make_unique<WavLayout>(sample_rate);
}

}  // namespace

WavFile::WavFile(const std::string& path, int sample_rate)
    : sample_rate_(sample_rate),
      file_(path, "sound file", wav_layout(sample_rate), RecordingFile::Publish::AsRecorded) {}

std::int64_t WavFile::frames() const { return file_.body_bytes() / kBytesPerFrame; }

void WavFile::append(std::span<const std::int16_t> samples) {
  std::string bytes;
  bytes.reserve(samples.size() * kBytesPerFrame);
  for (std::int16_t sample : samples) put_le(bytes, static_cast<std::uint16_t>(sample), 2);
  file_.append(bytes);
}

void WavFile::append_silence(std::int64_t frames) { file_.append_zeros(frames * kBytesPerFrame); }

}  // namespace platform
