#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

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

constexpr int kRate = 48000;
constexpr std::size_t kNoteFrames = 8640;  // 18 hundredths of a second

// A stream that takes a block at a time, then has no room until it is waited for; it can
// be told to fail for good after so many frames, and to be cut short by signals.
struct FakeDevice {
  std::size_t fail_after = SIZE_MAX;
  int interrupted_writes = 0;
  int interrupted_waits = 0;
  std::size_t taken = 0;
  int recoveries = 0;
  bool closed = false;
};

class FakePcm : public Pcm {
 public:
  explicit FakePcm(FakeDevice& device) : device_(device) {}
  ~FakePcm() override { device_.closed = true; }

  PcmResult write(std::span<const std::int16_t> samples) override {
    if (device_.interrupted_writes > 0) {
      --device_.interrupted_writes;
      return {PcmStatus::interrupted, 0, EINTR};
    }
    if (device_.taken >= device_.fail_after) return {PcmStatus::failed, 0, EIO};
    if (!room_) return {PcmStatus::full, 0, 0};
    const std::size_t frames = std::min({samples.size(), kBlock, device_.fail_after - device_.taken});
    device_.taken += frames;
    room_ = false;
    return {PcmStatus::done, frames, 0};
  }
  PcmResult wait_for_room(int) override {
    if (device_.interrupted_waits > 0) {
      --device_.interrupted_waits;
      return {PcmStatus::interrupted, 0, EINTR};
    }
    room_ = true;
    return {PcmStatus::done, 0, 0};
  }
  bool recover(int error) override {
    ++device_.recoveries;
    return error == EPIPE;  // an underrun; a device that has gone cannot be recovered
  }
  bool waiting_to_start() const override { return !started_; }
  bool running() const override { return started_; }
  bool start() override { return started_ = true; }
  std::optional<std::int64_t> queued() override { return 0; }

 private:
  static constexpr std::size_t kBlock = 1000;
  FakeDevice& device_;
  bool room_ = true;
  bool started_ = false;
};

class AlsaFaults : public testing::Test {
 protected:
  FakeDevice device;
  std::chrono::nanoseconds silence{0};
  AlsaOutput output{[this](int) { return std::make_unique<FakePcm>(device); }, kRate,
                    [this](std::chrono::nanoseconds slept) { silence += slept; }};
  const std::vector<std::int16_t> note = std::vector<std::int16_t>(kNoteFrames, 1000);
};

TEST_F(AlsaFaults, ADeviceThatFailsPartWayThroughANotePassesOnlyTheRestInSilence) {
  device.fail_after = 3000;
  output.play(note);
  EXPECT_EQ(device.taken, 3000u);
  EXPECT_TRUE(device.closed);
  EXPECT_FALSE(output.device_open());
  EXPECT_EQ(silence, duration_of(kNoteFrames - 3000, kRate)) << "only the part the device never took";

  output.play(note);
  EXPECT_EQ(silence, duration_of(2 * kNoteFrames - 3000, kRate)) << "the next note is silence, its whole length";
}

TEST_F(AlsaFaults, SignalsDuringWritesAndWaitsAreRetriedAndNeverUseUpTheRecoveries) {
  // Far more than the recoveries a write may use: a resize being dragged while a note plays.
  device.interrupted_writes = 50;
  device.interrupted_waits = 50;
  output.play(note);
  output.play(note);
  EXPECT_EQ(device.taken, 2 * kNoteFrames);
  EXPECT_TRUE(output.device_open());
  EXPECT_EQ(device.recoveries, 0);
  EXPECT_EQ(device.interrupted_writes + device.interrupted_waits, 0);
  EXPECT_EQ(silence, std::chrono::nanoseconds(0));
}

}  // namespace
}  // namespace platform
