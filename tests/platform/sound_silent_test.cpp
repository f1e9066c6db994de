#include <gtest/gtest.h>

#include <chrono>

#include "platform/sound/alsa_output.h"
#include "platform/sound/sound_devices.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Stands in for sleeping: adds up the time asked for and returns at once.
struct SleepLog {
  std::chrono::nanoseconds total{0};
  int calls = 0;
  Sleeper sleeper() {
    return [this](std::chrono::nanoseconds d) {
      total += d;
      ++calls;
    };
  }
};

TEST(SilentSound, WithoutADeviceNotesAndPausesTakeTheirTimeAndPrintNothing) {
  SleepLog log;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    // A device that cannot exist: ALSA fails to open it and would complain on stderr.
    auto output = std::make_unique<AlsaOutput>("modara_no_such_device", 48000, log.sleeper());
    AlsaOutput& alsa = *output;
    SoundDevices sound = make_sound_devices(std::move(output));
    sound.clock->pause(18);
    for (int hz : {523, 587, 659, 32767}) sound.speaker->tone(hz, 18);
    sound.speaker->tone(523, 36);
    EXPECT_FALSE(alsa.device_open());
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(log.total, 180ms * 5 + 360ms);
}

TEST(SilentSound, DurationsAreExactAndDoNotOverflowForLongPauses) {
  EXPECT_EQ(duration_of(8640, 48000), 180ms);
  EXPECT_EQ(duration_of(1, 8000), 125us);
  EXPECT_EQ(duration_of(48000LL * 3600 * 24 * 365, 48000), std::chrono::hours(24 * 365));
  SleepLog log;
  SilentOutput silent(48000, log.sleeper());
  silent.rest(0);
  silent.rest(-5);
  EXPECT_EQ(log.calls, 0);
}

}  // namespace
}  // namespace platform
