#include "platform/sound/alsa_output.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace platform {

namespace {

// About a tenth of a second queued on the card: enough to ride out a busy moment, short
// enough that a key pressed during a note is not kept waiting.
constexpr unsigned kLatencyMicroseconds = 100'000;
// A tone counts as heard once this little of it is left queued, so the next tone is written
// while the stream is still running and follows without a gap.
constexpr long kLowWaterMilliseconds = 20;
// A device that takes no sample for this long is given up for silence.
constexpr int kStallMilliseconds = 1000;
// How much longer than its queue should take the device may be waited for.
constexpr int kGraceMilliseconds = 200;
// Recoveries from an underrun or suspend allowed within one write before giving up.
constexpr int kMaxRecoveries = 8;
constexpr std::size_t kSilenceBlock = 2048;

// ALSA reports through this handler instead of printing to standard error, which is the
// terminal the screen is drawn on.
void swallow_alsa_message(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

struct AlsaOutput::Pcm {
  explicit Pcm(snd_pcm_t* opened) : handle(opened) {}
  ~Pcm() { snd_pcm_close(handle); }
  Pcm(const Pcm&) = delete;
  Pcm& operator=(const Pcm&) = delete;
  snd_pcm_t* handle;
};

AlsaOutput::AlsaOutput(std::string device, int sample_rate, Sleeper sleep)
    : device_(std::move(device)), silent_(sample_rate, sleep), sleep_(std::move(sleep)) {
  snd_lib_error_set_handler(swallow_alsa_message);
}

AlsaOutput::~AlsaOutput() {
  // Let the last few milliseconds of the last tone play out before the device closes.
  if (pcm_) wait_until_queued_at_most(sample_rate() / 1000);
}

bool AlsaOutput::open_once() {
  if (tried_to_open_) return pcm_ != nullptr;
  tried_to_open_ = true;
  snd_pcm_t* handle = nullptr;
  // Non-blocking, so a device held by another program fails at once rather than hanging.
  if (snd_pcm_open(&handle, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return false;
  }
  auto pcm = std::make_unique<Pcm>(handle);
  if (snd_pcm_set_params(handle, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         static_cast<unsigned>(sample_rate()), 1, kLatencyMicroseconds) < 0) {
    return false;
  }
  pcm_ = std::move(pcm);
  return true;
}

void AlsaOutput::give_up() { pcm_.reset(); }

bool AlsaOutput::write(std::span<const std::int16_t> samples) {
  snd_pcm_t* handle = pcm_->handle;
  int recoveries = 0;
  // Underruns (the stream ran dry while the program waited for a key) and suspends are
  // routine: the stream is prepared again and the write goes on.
  auto recovered = [&](long error) {
    return ++recoveries <= kMaxRecoveries && snd_pcm_recover(handle, static_cast<int>(error), 1) >= 0;
  };
  // A stream starts by itself only once its queue is full; a short tone never fills it.
  auto start_if_waiting = [&] {
    return snd_pcm_state(handle) != SND_PCM_STATE_PREPARED || snd_pcm_start(handle) >= 0;
  };
  while (!samples.empty()) {
    snd_pcm_sframes_t written = snd_pcm_writei(handle, samples.data(), samples.size());
    if (written > 0) {
      samples = samples.subspan(static_cast<std::size_t>(written));
    } else if (written == 0 || written == -EAGAIN) {
      // The queue is full: wait for room, giving up on a device that takes nothing.
      if (!start_if_waiting()) return false;
      int ready = snd_pcm_wait(handle, kStallMilliseconds);
      if (ready == 0 || (ready < 0 && !recovered(ready))) return false;
    } else if (!recovered(written)) {
      return false;
    }
  }
  return start_if_waiting();
}

void AlsaOutput::wait_until_queued_at_most(long frames) {
  snd_pcm_t* handle = pcm_->handle;
  snd_pcm_sframes_t queued = 0;
  // An error means the stream has run dry or stopped: everything has been heard.
  if (snd_pcm_delay(handle, &queued) < 0 || queued <= frames) return;
  // Never longer than the queue should take to play, and a margin: a device whose clock
  // runs slow or has stopped cannot hold the program up beyond that.
  auto deadline = std::chrono::steady_clock::now() + duration_of(queued - frames, sample_rate()) +
                  std::chrono::milliseconds(kGraceMilliseconds);
  while (std::chrono::steady_clock::now() < deadline) {
    sleep_(duration_of(queued - frames, sample_rate()));
    if (snd_pcm_delay(handle, &queued) < 0 || queued <= frames) return;
  }
}

void AlsaOutput::play(std::span<const std::int16_t> samples) {
  if (samples.empty()) return;
  if (!open_once()) {
    silent_.play(samples);
    return;
  }
  if (!write(samples)) {
    // The device has failed: silence from here on, keeping the time of what was left.
    give_up();
    silent_.play(samples);
    return;
  }
  wait_until_queued_at_most(kLowWaterMilliseconds * sample_rate() / 1000);
}

void AlsaOutput::rest(std::int64_t frames) {
  // Silence is written to a stream that is still running, so the note after the pause
  // keeps to the card's clock; an idle device is not woken up for it.
  if (!pcm_ || snd_pcm_state(pcm_->handle) != SND_PCM_STATE_RUNNING) {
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
