#include "platform/sound/tone_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Below a few hertz a square has thousands of harmonics under the Nyquist limit; past this
// many the added ones are too quiet to matter and would only cost time.
constexpr std::size_t kMaxHarmonics = 256;

std::vector<double> odd_harmonics_below_nyquist(int hz, int sample_rate) {
  std::vector<double> inverse;
  if (!is_audible(hz)) return inverse;
  for (std::int64_t k = 1; k * hz * 2 < sample_rate && inverse.size() < kMaxHarmonics; k += 2) {
    inverse.push_back(1.0 / static_cast<double>(k));
  }
  return inverse;
}

}  // namespace

std::int64_t samples_for(int centiseconds, int sample_rate) {
  if (centiseconds <= 0 || sample_rate <= 0) return 0;
  // Integer rounding: exact for every length, no floating-point edge at the halves.
  std::int64_t scaled = static_cast<std::int64_t>(centiseconds) * sample_rate;
  return (scaled + 50) / 100;
}

ToneSynth::ToneSynth(int hz, int centiseconds, const ToneSettings& settings)
    : hz_(hz),
      sample_rate_(settings.sample_rate),
      peak_(settings.amplitude * 32767.0),
      length_(samples_for(centiseconds, settings.sample_rate)),
      inverse_harmonics_(odd_harmonics_below_nyquist(hz, settings.sample_rate)) {
  auto fade = static_cast<std::int64_t>(std::lround(settings.fade_seconds * sample_rate_));
  // A tone shorter than two fades rises to its middle and falls straight away.
  fade_length_ = std::clamp<std::int64_t>(fade, 1, std::max<std::int64_t>(length_ / 2, 1));
}

void ToneSynth::square_block(std::int64_t first, Block& out) const {
  // The phase at the block's first sample comes from the exact integer product, so it never
  // drifts however long the tone; within the block it advances by rotation.
  const double step = 2.0 * std::numbers::pi * hz_ / sample_rate_;
  const double step_cos = std::cos(step), step_sin = std::sin(step);
  double phase = 2.0 * std::numbers::pi * static_cast<double>((first * hz_) % sample_rate_) / sample_rate_;
  double cos_1 = std::cos(phase), sin_1 = std::sin(phase);

  // Always a whole block, whatever the caller needs of it: loops of a fixed length vectorise.
  constexpr std::size_t n = kBlockSamples;
  Block twice_cos_2, previous, current;
  for (std::size_t i = 0; i < n; ++i) {
    twice_cos_2[i] = 4.0 * cos_1 * cos_1 - 2.0;  // 2 cos(2x)
    previous[i] = -sin_1;                         // sin(-x)
    current[i] = sin_1;
    out[i] = sin_1;  // the fundamental, 1/1
    double next_cos = cos_1 * step_cos - sin_1 * step_sin;
    sin_1 = sin_1 * step_cos + cos_1 * step_sin;
    cos_1 = next_cos;
  }
  // Each odd harmonic from the two before it: sin((k+2)x) = 2 cos(2x) sin(kx) - sin((k-2)x).
  // The loop runs over the samples, which are independent, so it vectorises.
  for (std::size_t h = 1; h < inverse_harmonics_.size(); ++h) {
    const double weight = inverse_harmonics_[h];
    for (std::size_t i = 0; i < n; ++i) {
      double next = twice_cos_2[i] * current[i] - previous[i];
      previous[i] = current[i];
      current[i] = next;
      out[i] += next * weight;
    }
  }
}

double ToneSynth::fade_at(std::int64_t index) const {
  std::int64_t from_edge = std::min(index, length_ - 1 - index);
  if (from_edge >= fade_length_) return 1.0;
  // Raised cosine: exactly 0 on the first and last sample, smooth into the full level.
  return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(from_edge) / fade_length_);
}

std::size_t ToneSynth::render(std::span<std::int16_t> out) {
  auto count = static_cast<std::size_t>(std::min<std::int64_t>(remaining(), out.size()));
  if (!audible()) {
    std::fill_n(out.begin(), count, std::int16_t{0});
    position_ += static_cast<std::int64_t>(count);
    return count;
  }
  Block square;
  const double scale = peak_ * 4.0 / std::numbers::pi;  // a unit square's fundamental is 4/pi
  for (std::size_t done = 0; done < count;) {
    std::size_t block = std::min(kBlockSamples, count - done);
    square_block(position_, square);
    for (std::size_t i = 0; i < block; ++i, ++position_) {
      double value = std::clamp(scale * fade_at(position_) * square[i], -32767.0, 32767.0);
      // Rounded half away from zero, like lround but without the library call.
      out[done + i] = static_cast<std::int16_t>(value + (value < 0 ? -0.5 : 0.5));
    }
    done += block;
  }
  return count;
}

std::vector<std::int16_t> render_tone(int hz, int centiseconds, const ToneSettings& settings) {
  ToneSynth synth(hz, centiseconds, settings);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(synth.length()));
  synth.render(samples);
  return samples;
}

}  // namespace platform
