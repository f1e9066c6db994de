#include <gtest/gtest.h>

#include "platform/sound/alsa_output.h"
#include "platform/sound/sound_devices.h"

namespace platform {
namespace {

// ALSA's "null" device takes samples as fast as they come, so this runs the real device
// path (open, write, start, wait) at no cost in time. A machine without ALSA's
// configuration has no such device, and the test is skipped there.
TEST(AlsaSound, OpensTheDeviceOnlyAtTheFirstToneAndPlaysWithoutAWord) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  bool opened_early = true, opened = false;
  int sleeps = 0;
  {
    auto output = std::make_unique<AlsaOutput>("null", 48000, [&](std::chrono::nanoseconds) { ++sleeps; });
    AlsaOutput& alsa = *output;
    SoundDevices sound = make_sound_devices(std::move(output));
    // Neither a pause nor an inaudible tone opens the device; they wait in silence.
    sound.clock->pause(18);
    sound.speaker->tone(32767, 18);
    opened_early = alsa.device_open();
    // Far shorter than the device's queue, so the stream does not start by itself: it must
    // be started by hand, or the next tones would wait on a stream that never plays.
    sound.speaker->tone(2093, 1);
    for (int hz : {523, 587, 659}) sound.speaker->tone(hz, 18);
    // With the stream running, a pause is silence on the device, not a sleep.
    sound.clock->pause(18);
    opened = alsa.device_open();
  }
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(opened_early);
  if (!opened) GTEST_SKIP() << "no ALSA null device here";
  EXPECT_EQ(sleeps, 2);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace platform
