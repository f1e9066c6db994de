#include "platform/sound/wav_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace platform {

namespace {

constexpr std::int64_t kHeaderBytes = 44;
constexpr std::int64_t kBytesPerFrame = 2;  // 16-bit mono
// The RIFF size field counts everything after its own 8 bytes and must fit in 32 bits.
constexpr std::int64_t kMaxDataBytes = 0xFFFFFFFFLL - (kHeaderBytes - 8);
constexpr std::size_t kSilenceBlock = 4096;

void put_le(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put_tag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

std::vector<unsigned char> header_bytes(int sample_rate, std::int64_t frames) {
  auto data_bytes = static_cast<std::uint32_t>(frames * kBytesPerFrame);
  auto rate = static_cast<std::uint32_t>(sample_rate);
  std::vector<unsigned char> out;
  put_tag(out, "RIFF");
  put_le(out, static_cast<std::uint32_t>(kHeaderBytes - 8) + data_bytes, 4);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_le(out, 16, 4);  // size of the format chunk
  put_le(out, 1, 2);   // PCM
  put_le(out, 1, 2);   // mono
  put_le(out, rate, 4);
  put_le(out, rate * kBytesPerFrame, 4);  // bytes per second
  put_le(out, kBytesPerFrame, 2);         // block align
  put_le(out, 16, 2);                     // bits per sample
  put_tag(out, "data");
  put_le(out, data_bytes, 4);
  return out;
}

}  // namespace

std::optional<WavFile> WavFile::create(const std::string& path, int sample_rate) {
  if (sample_rate <= 0) {
    errno = EINVAL;
    return std::nullopt;
  }
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "wb"));
  if (!file) return std::nullopt;
  return WavFile(std::move(file), sample_rate);
}

bool WavFile::write_header() {
  std::vector<unsigned char> header = header_bytes(sample_rate_, frames_);
  return std::fseek(file_.get(), 0, SEEK_SET) == 0 &&
         std::fwrite(header.data(), 1, header.size(), file_.get()) == header.size() &&
         std::fflush(file_.get()) == 0;
}

bool WavFile::append(std::span<const std::int16_t> samples) {
  if (samples.empty()) return true;
  auto count = static_cast<std::int64_t>(samples.size());
  if ((frames_ + count) * kBytesPerFrame > kMaxDataBytes) {
    errno = EFBIG;
    return false;
  }
  std::vector<unsigned char> bytes;
  bytes.reserve(samples.size() * kBytesPerFrame);
  for (std::int16_t sample : samples) put_le(bytes, static_cast<std::uint16_t>(sample), 2);
  long end = static_cast<long>(kHeaderBytes + frames_ * kBytesPerFrame);
  if (std::fseek(file_.get(), end, SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    return false;
  }
  frames_ += count;
  return write_header();
}

bool WavFile::append_silence(std::int64_t frames) {
  static constexpr std::array<std::int16_t, kSilenceBlock> kZeros{};
  while (frames > 0) {
    auto block = static_cast<std::size_t>(std::min<std::int64_t>(frames, kSilenceBlock));
    if (!append(std::span(kZeros).first(block))) return false;
    frames -= static_cast<std::int64_t>(block);
  }
  return true;
}

}  // namespace platform
