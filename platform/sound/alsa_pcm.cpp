#include "platform/sound/alsa_pcm.h"

#include <alsa/asoundlib.h>

#include <cerrno>

namespace platform {

namespace {

// About a tenth of a second queued on the card: enough to ride out a busy moment, short
// enough that a key pressed during a note is not kept waiting.
constexpr unsigned kLatencyMicroseconds = 100'000;

// ALSA reports through this handler instead of printing to standard error, which is the
// terminal the screen is drawn on.
void swallow_alsa_message(const char*, int, const char*, int, const char*, ...) {}

// ALSA's calls give a count or a negative errno.
PcmResult outcome_of(long result) {
  if (result > 0) return {PcmStatus::done, static_cast<std::size_t>(result), 0};
  if (result == 0 || result == -EAGAIN) return {PcmStatus::full, 0, 0};
  if (result == -EINTR) return {PcmStatus::interrupted, 0, EINTR};
  return {PcmStatus::failed, 0, static_cast<int>(-result)};
}

class AlsaPcm : public Pcm {
 public:
  explicit AlsaPcm(snd_pcm_t* handle) : handle_(handle) {}
  ~AlsaPcm() override { snd_pcm_close(handle_); }
  AlsaPcm(const AlsaPcm&) = delete;
  AlsaPcm& operator=(const AlsaPcm&) = delete;

  PcmResult write(std::span<const std::int16_t> samples) override {
    return outcome_of(snd_pcm_writei(handle_, samples.data(), samples.size()));
  }
  PcmStatus recover(int error) override {
    if (error == ESTRPIPE) return resume();
    return snd_pcm_recover(handle_, -error, 1) >= 0 ? PcmStatus::done : PcmStatus::failed;
  }
  bool waiting_to_start() const override { return snd_pcm_state(handle_) == SND_PCM_STATE_PREPARED; }
  bool running() const override { return snd_pcm_state(handle_) == SND_PCM_STATE_RUNNING; }
  bool start() override { return snd_pcm_start(handle_) >= 0; }
  std::optional<std::int64_t> queued() override {
    snd_pcm_sframes_t frames = 0;
    if (snd_pcm_delay(handle_, &frames) < 0) return std::nullopt;
    return frames;
  }

 private:
  // After a suspend. ALSA's own recovery would block here a second at a time while the card
  // wakes up, reading no keys; instead the caller is told to try again shortly.
  PcmStatus resume() {
    const int resumed = snd_pcm_resume(handle_);
    if (resumed == 0) return PcmStatus::done;
    if (resumed == -EAGAIN) return PcmStatus::full;
    if (resumed == -EINTR) return PcmStatus::interrupted;
    // A card that cannot resume a stream has it set up afresh.
    return snd_pcm_prepare(handle_) >= 0 ? PcmStatus::done : PcmStatus::failed;
  }

  snd_pcm_t* handle_;
};

}  // namespace

std::unique_ptr<Pcm> open_alsa_pcm(const std::string& device, int sample_rate) {
  snd_lib_error_set_handler(swallow_alsa_message);
  snd_pcm_t* handle = nullptr;
  // Non-blocking, so a device held by another program fails at once rather than hanging.
  if (snd_pcm_open(&handle, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  auto pcm = std::make_unique<AlsaPcm>(handle);
  if (snd_pcm_set_params(handle, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         static_cast<unsigned>(sample_rate), 1, kLatencyMicroseconds) < 0) {
    return nullptr;
  }
  return pcm;
}

}  // namespace platform
