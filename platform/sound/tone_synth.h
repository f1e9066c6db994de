#pragma once
// Renders a tone as the PC speaker sounds it: a square wave at the tone's frequency. The
// square is built from its odd harmonics below half the sample rate only, so nothing folds
// back as an alias, and each tone fades in and out over a few milliseconds so that
// consecutive notes join without a click. Tones at or above 20 kHz (and non-positive
// frequencies) render as silence of the same length.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices.h"
#include "platform/sound/sound_output.h"

namespace platform {

struct ToneSettings {
  int sample_rate = kSoundSampleRate;
  double amplitude = 0.3;      // of full scale
  double fade_seconds = 0.005;  // raised-cosine ramp at each end
};

// Below the audible limit a tone sounds; at or above it, and at no frequency, it is silence.
inline bool is_audible(int hz) { return hz > 0 && hz < kAudibleLimitHz; }

// Samples in `centiseconds` at `sample_rate`, rounded to the nearest whole sample; none for
// a non-positive length. Every tone has exactly this many, so tones in a row neither leave
// a gap nor overlap.
std::int64_t samples_for(int centiseconds, int sample_rate);

// Produces one tone's samples in order, a block at a time, so a long tone needs no more
// memory than the block its caller hands in.
class ToneSynth {
 public:
  ToneSynth(int hz, int centiseconds, const ToneSettings& settings = {});

  std::int64_t length() const { return length_; }
  std::int64_t remaining() const { return length_ - position_; }
  bool audible() const { return !inverse_harmonics_.empty(); }

  // Fills `out` with the next samples; returns how many were written (fewer than
  // out.size() only at the end of the tone).
  std::size_t render(std::span<std::int16_t> out);

 private:
  static constexpr std::size_t kBlockSamples = 256;
  using Block = std::array<double, kBlockSamples>;
  // The band-limited square, its fundamental of amplitude 1, for the block of samples
  // starting at `first`.
  void square_block(std::int64_t first, Block& out) const;
  double fade_at(std::int64_t index) const;

  int hz_;
  int sample_rate_;
  double peak_;
  std::int64_t length_;
  std::int64_t fade_length_;
  std::int64_t position_ = 0;
  // 1/k for the odd harmonics k = 1, 3, 5, ... that lie below half the sample rate.
  std::vector<double> inverse_harmonics_;
};

// The whole tone at once.
std::vector<std::int16_t> render_tone(int hz, int centiseconds, const ToneSettings& settings = {});

}  // namespace platform
