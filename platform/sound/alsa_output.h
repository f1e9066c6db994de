#pragma once
// Sound on the sound card through ALSA. The device is opened at the first tone, so a run
// that plays nothing never touches it, and stays open with the stream running from note to
// note; the card's own clock times every tone. Where no device can be opened, or one stops
// working, sound falls back to silence that takes the same time. ALSA's diagnostics are
// swallowed: nothing it would print may reach the terminal the program draws on.
#include <memory>
#include <string>

#include "platform/sound/silent_output.h"
#include "platform/sound/sound_output.h"

namespace platform {

class AlsaOutput : public SoundOutput {
 public:
  explicit AlsaOutput(std::string device = "default", int sample_rate = kSoundSampleRate,
                      Sleeper sleep = sleep_steadily);
  ~AlsaOutput() override;
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  int sample_rate() const override { return silent_.sample_rate(); }
  void play(std::span<const std::int16_t> samples) override;
  void rest(std::int64_t frames) override;

  // Whether sound is reaching a device (false before the first tone and after a failure).
  bool device_open() const { return pcm_ != nullptr; }

 private:
  struct Pcm;  // the open device; closes it when it goes

  bool open_once();
  // Queues `samples` and sees the stream running; false when the device has failed.
  bool write(std::span<const std::int16_t> samples);
  void wait_until_queued_at_most(long frames);
  void give_up();

  std::string device_;
  bool tried_to_open_ = false;
  std::unique_ptr<Pcm> pcm_;
  SilentOutput silent_;
  Sleeper sleep_;
};

}  // namespace platform
