#pragma once
// The clock for pauses. A pause is silence on the same sound output that the speaker uses,
// so pauses and tones share one timeline: real time where sound is heard (or stands in
// silently for a device), samples of silence where sound is recorded to a file.
#include "platform/devices.h"
#include "platform/sound/sound_output.h"

namespace platform {

class SystemClock : public Clock {
 public:
  explicit SystemClock(SoundOutput& output) : output_(output) {}
  void pause(int centiseconds) override;

 private:
  SoundOutput& output_;
};

}  // namespace platform
