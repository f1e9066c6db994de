#pragma once
// A PCM playback stream as the sound-card output drives it: 16-bit mono samples queued on a
// device that plays them against its own clock. No call waits: the caller lets time pass
// itself, through its sleeper, so that keys are read meanwhile. ALSA provides the real
// stream; tests put in one that runs on their own clock and fails when they say.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace platform {

// What one call on the stream came to.
enum class PcmStatus {
  done,         // it did what was asked (write: took `frames` samples)
  full,         // no room in the queue now (recover: the device is not ready yet): try again shortly
  interrupted,  // a signal cut the call short; nothing is wrong with the device
  failed,       // the device reported `error` (an errno value)
};

struct PcmResult {
  PcmStatus status = PcmStatus::done;
  std::size_t frames = 0;
  int error = 0;
};

class Pcm {
 public:
  virtual ~Pcm() = default;
  // Queues as many of `samples` as there is room for, without waiting.
  virtual PcmResult write(std::span<const std::int16_t> samples) = 0;
  // Sets the stream going again after `error` (an underrun or a suspend): done, full while
  // the device is not ready for it yet (a card still waking up from a suspend), or failed
  // when it cannot be.
  virtual PcmStatus recover(int error) = 0;
  // Set up with samples queued but not started: a stream starts by itself only once its
  // queue is full.
  virtual bool waiting_to_start() const = 0;
  virtual bool running() const = 0;
  virtual bool start() = 0;
  // How many frames are queued and not yet heard; nothing when the stream has stopped.
  virtual std::optional<std::int64_t> queued() = 0;
};

// Opens the stream at the first tone; nothing when there is no device to be had.
using PcmOpener = std::function<std::unique_ptr<Pcm>(int sample_rate)>;

}  // namespace platform
