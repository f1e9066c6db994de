#pragma once
// Measurements on rendered sound for the sound tests: the amplitude at one frequency, the
// frequency from zero crossings, and a WAV file read back from disk.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sound_test {

// The amplitude of the sinusoid at `hz` in `samples`, measured under a Hann window so that
// a strong tone nearby does not leak into it.
inline double amplitude_at(std::span<const std::int16_t> samples, double hz, int rate) {
  double re = 0.0, im = 0.0, window_sum = 0.0;
  const double n = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (n - 1));
    double angle = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
    re += w * samples[i] * std::cos(angle);
    im -= w * samples[i] * std::sin(angle);
    window_sum += w;
  }
  return 2.0 * std::hypot(re, im) / window_sum;
}

// The frequency from the first to the last rising zero crossing, each placed between its
// two samples by linear interpolation.
inline double zero_crossing_hz(std::span<const std::int16_t> samples, int rate) {
  std::optional<double> first;
  double last = 0.0;
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    double a = samples[i - 1], b = samples[i];
    if (a < 0 && b >= 0) {
      double at = static_cast<double>(i - 1) + a / (a - b);
      if (!first) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  return (crossings - 1) * static_cast<double>(rate) / (last - *first);
}

struct Wav {
  std::uint32_t riff_size = 0;
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
  std::uint32_t data_size = 0;
  std::vector<std::int16_t> samples;  // as many as the header's data size says
  std::size_t file_size = 0;
};

inline std::optional<Wav> read_wav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 16) != "WAVEfmt " ||
      std::string(bytes.begin() + 36, bytes.begin() + 40) != "data") {
    return std::nullopt;
  }
  auto le = [&](std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
  };
  Wav wav;
  wav.file_size = bytes.size();
  wav.riff_size = le(4, 4);
  wav.format = static_cast<std::uint16_t>(le(20, 2));
  wav.channels = static_cast<std::uint16_t>(le(22, 2));
  wav.rate = le(24, 4);
  wav.bits = static_cast<std::uint16_t>(le(34, 2));
  wav.data_size = le(40, 4);
  if (44 + static_cast<std::size_t>(wav.data_size) > bytes.size()) return std::nullopt;
  for (std::size_t at = 44; at + 1 < 44 + wav.data_size; at += 2) {
    wav.samples.push_back(static_cast<std::int16_t>(le(at, 2)));
  }
  return wav;
}

}  // namespace sound_test
