#pragma once
// Sound on the sound card through a PCM stream (ALSA's, in the program). The device is
// opened at the first tone, so a run that plays nothing never touches it, and stays open
// with the stream running from note to note; the card's own clock times every tone. Where
// no device can be opened, or one stops working, sound falls back to silence that takes
// the same time: a device that fails part-way through a note leaves only the part it never
// took to pass in silence.
//
// Every wait goes through the sleeper, never into the device: in the program the sleeper is
// the terminal's, which times each key as it arrives, so a key typed during a note is timed
// as exactly on a sound card as in silence. The stream cannot wake the sleeper, so the
// output waits for room in the card's queue a short slice at a time and looks again.
#include <chrono>
#include <memory>
#include <string>

#include "platform/sound/pcm.h"
#include "platform/sound/silent_output.h"
#include "platform/sound/sound_output.h"

namespace platform {

class AlsaOutput : public SoundOutput {
 public:
  // On the ALSA device `device`.
  explicit AlsaOutput(std::string device = "default", int sample_rate = kSoundSampleRate,
                      Sleeper sleep = sleep_steadily);
  // On the stream that `open` gives.
  AlsaOutput(PcmOpener open, int sample_rate, Sleeper sleep);
  ~AlsaOutput() override;
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  // The longest single wait for room in the card's queue, or for a card waking up from a
  // suspend. Short beside the card's period, the 25 ms a quarter of its queue lasts, so the
  // queue is topped up long before it runs low.
  static constexpr std::chrono::milliseconds kWaitSlice{5};

  int sample_rate() const override { return silent_.sample_rate(); }
  void play(std::span<const std::int16_t> samples) override;
  void rest(std::int64_t frames) override;

  // Whether sound is reaching a device (false before the first tone and after a failure).
  bool device_open() const { return pcm_ != nullptr; }

 private:
  bool open_once();
  // Queues `samples` and sees the stream running, dropping from the front of `samples`
  // what the device takes. False when the device has failed; `samples` then holds what it
  // never took.
  bool write(std::span<const std::int16_t>& samples);
  // Sets the stream going again after `error`, waiting while the device is not ready yet.
  bool recover(int error, std::chrono::nanoseconds& idle);
  // Waits one slice, adding it to `idle`, the time waited since the device last took a
  // sample; false, without waiting, once the device has taken none for too long.
  bool wait_a_slice(std::chrono::nanoseconds& idle);
  void wait_until_queued_at_most(std::int64_t frames);

  PcmOpener open_;
  bool tried_to_open_ = false;
  std::unique_ptr<Pcm> pcm_;
  SilentOutput silent_;
  Sleeper sleep_;
};

}  // namespace platform
