#include "platform/sound/alsa_output.h"

#include <algorithm>
#include <array>

#include "platform/sound/alsa_pcm.h"

namespace platform {

namespace {

// A tone counts as heard once this little of it is left queued, so the next tone is written
// while the stream is still running and follows without a gap.
constexpr std::int64_t kLowWaterMilliseconds = 20;
// A device that takes no sample for this long is given up for silence.
constexpr std::chrono::milliseconds kStallTime{1000};
// How much longer than its queue should take the device may be waited for.
constexpr int kGraceMilliseconds = 200;
// Recoveries from an underrun or suspend allowed within one write before giving up. A
// signal (a resize, say) that cuts a call short is no failure and does not count.
constexpr int kMaxRecoveries = 8;
constexpr std::size_t kSilenceBlock = 2048;

}  // namespace

AlsaOutput::AlsaOutput(std::string device, int sample_rate, Sleeper sleep)
    : AlsaOutput([device = std::move(device)](int rate) { return open_alsa_pcm(device, rate); }, sample_rate,
                 std::move(sleep)) {}

AlsaOutput::AlsaOutput(PcmOpener open, int sample_rate, Sleeper sleep)
    : open_(std::move(open)), silent_(sample_rate, sleep), sleep_(std::move(sleep)) {}

AlsaOutput::~AlsaOutput() {
  // Let the last few milliseconds of the last tone play out before the device closes.
  if (pcm_) wait_until_queued_at_most(sample_rate() / 1000);
}

bool AlsaOutput::open_once() {
  if (!tried_to_open_) {
    tried_to_open_ = true;
    pcm_ = open_(sample_rate());
  }
  return pcm_ != nullptr;
}

bool AlsaOutput::write(std::span<const std::int16_t>& samples) {
  int recoveries = 0;
  std::chrono::nanoseconds idle{0};
  // Underruns (the stream ran dry while the program waited for a key) and suspends are
  // routine: the stream is prepared again and the write goes on.
  auto recovered = [&](int error) { return ++recoveries <= kMaxRecoveries && recover(error, idle); };
  // A stream starts by itself only once its queue is full; a short tone never fills it.
  auto start_if_waiting = [&] { return !pcm_->waiting_to_start() || pcm_->start(); };
  while (!samples.empty()) {
    const PcmResult written = pcm_->write(samples);
    switch (written.status) {
      case PcmStatus::done:
        samples = samples.subspan(std::min(written.frames, samples.size()));
        idle = std::chrono::nanoseconds(0);
        break;
      case PcmStatus::interrupted:
        break;  // a signal, not the device: the same write again
      case PcmStatus::full:
        // Wait for room, giving up on a device that takes nothing.
        if (!start_if_waiting() || !wait_a_slice(idle)) return false;
        break;
      case PcmStatus::failed:
        if (!recovered(written.error)) return false;
        break;
    }
  }
  return start_if_waiting();
}

bool AlsaOutput::recover(int error, std::chrono::nanoseconds& idle) {
  while (true) {
    switch (pcm_->recover(error)) {
      case PcmStatus::done:
        return true;
      case PcmStatus::interrupted:
        break;
      case PcmStatus::full:
        if (!wait_a_slice(idle)) return false;
        break;
      case PcmStatus::failed:
        return false;
    }
  }
}

bool AlsaOutput::wait_a_slice(std::chrono::nanoseconds& idle) {
  // Counted as asked for rather than on the clock: the sleeper lets at least that much time
  // pass, and one that lets none pass (a test's) still comes to the limit.
  if (idle >= kStallTime) return false;
  sleep_(kWaitSlice);
  idle += kWaitSlice;
  return true;
}

void AlsaOutput::wait_until_queued_at_most(std::int64_t frames) {
  // Nothing queued to tell means the stream has run dry or stopped: everything has been heard.
  std::optional<std::int64_t> queued = pcm_->queued();
  if (!queued || *queued <= frames) return;
  // Never longer than the queue should take to play, and a margin: a device whose clock
  // runs slow or has stopped cannot hold the program up beyond that.
  auto deadline = std::chrono::steady_clock::now() + duration_of(*queued - frames, sample_rate()) +
                  std::chrono::milliseconds(kGraceMilliseconds);
  while (std::chrono::steady_clock::now() < deadline) {
    sleep_(duration_of(*queued - frames, sample_rate()));
    queued = pcm_->queued();
    if (!queued || *queued <= frames) return;
  }
}

void AlsaOutput::play(std::span<const std::int16_t> samples) {
  if (samples.empty()) return;
  if (!open_once()) {
    silent_.play(samples);
    return;
  }
  if (!write(samples)) {
    // The device has failed: silence from here on, for the part of the tone it never took.
    pcm_.reset();
    silent_.play(samples);
    return;
  }
  wait_until_queued_at_most(kLowWaterMilliseconds * sample_rate() / 1000);
}

void AlsaOutput::rest(std::int64_t frames) {
  // Silence is written to a stream that is still running, so the note after the pause
  // keeps to the card's clock; an idle device is not woken up for it.
  if (!pcm_ || !pcm_->running()) {
    silent_.rest(frames);
    return;
  }
  static constexpr std::array<std::int16_t, kSilenceBlock> kZeros{};
  while (frames > 0 && pcm_) {
    auto block = static_cast<std::size_t>(std::min<std::int64_t>(frames, kSilenceBlock));
    play(std::span(kZeros).first(block));
    frames -= static_cast<std::int64_t>(block);
  }
  if (frames > 0) silent_.rest(frames);
}

}  // namespace platform
