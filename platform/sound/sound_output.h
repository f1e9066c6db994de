#pragma once
// Where rendered sound goes. The speaker and the clock share one output, so tones and the
// pauses between them lie on one timeline: a sound card's clock, or a recording's samples.
#include <cstdint>
#include <span>

namespace platform {

// The rate the program's sound outputs run at, and tones are rendered at unless told otherwise.
inline constexpr int kSoundSampleRate = 48000;

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual int sample_rate() const = 0;
  // Sounds `samples` right after whatever came before. A real-time output returns once they
  // have been heard (but for the few milliseconds that keep the stream from running dry);
  // a recording returns at once.
  virtual void play(std::span<const std::int16_t> samples) = 0;
  // Lets `frames` samples' worth of silence pass, on the same terms as play.
  virtual void rest(std::int64_t frames) = 0;
};

}  // namespace platform
