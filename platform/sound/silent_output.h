#pragma once
// Sound where nothing can be heard (no sound card, a remote session, a container): every
// tone and pause takes its time in silence, and nothing is printed. The sleep is handed in,
// so tests can check the time asked for without waiting it.
#include <chrono>
#include <functional>

#include "platform/sound/sound_output.h"

namespace platform {

using Sleeper = std::function<void(std::chrono::nanoseconds)>;

// Sleeps for real, against the steady clock.
void sleep_steadily(std::chrono::nanoseconds duration);

// How long `frames` samples last at `sample_rate`.
std::chrono::nanoseconds duration_of(std::int64_t frames, int sample_rate);

class SilentOutput : public SoundOutput {
 public:
  explicit SilentOutput(int sample_rate, Sleeper sleep = sleep_steadily)
      : sample_rate_(sample_rate), sleep_(std::move(sleep)) {}

  int sample_rate() const override { return sample_rate_; }
  void play(std::span<const std::int16_t> samples) override {
    rest(static_cast<std::int64_t>(samples.size()));
  }
  void rest(std::int64_t frames) override;

 private:
  int sample_rate_;
  Sleeper sleep_;
  // Kept as running totals, so a run of many short sleeps adds up to its exact length
  // rather than losing a rounded-off fraction each time.
  std::int64_t frames_passed_ = 0;
  std::chrono::nanoseconds time_slept_{0};
};

}  // namespace platform
