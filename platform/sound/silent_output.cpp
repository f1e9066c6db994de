#include "platform/sound/silent_output.h"

#include <thread>

namespace platform {

void sleep_steadily(std::chrono::nanoseconds duration) {
  // sleep_for measures against the steady clock, so a change of the wall clock cannot
  // stretch or cut a note.
  std::this_thread::sleep_for(duration);
}

std::chrono::nanoseconds duration_of(std::int64_t frames, int sample_rate) {
  // Whole seconds apart from the rest, so that even a very long pause cannot overflow.
  std::int64_t seconds = frames / sample_rate;
  std::int64_t rest = frames % sample_rate;
  return std::chrono::seconds(seconds) + std::chrono::nanoseconds(rest * 1'000'000'000LL / sample_rate);
}

void SilentOutput::rest(std::int64_t frames) {
  if (frames <= 0) return;
  frames_passed_ += frames;
  std::chrono::nanoseconds until = duration_of(frames_passed_, sample_rate_);
  sleep_(until - time_slept_);
  time_slept_ = until;
}

}  // namespace platform
