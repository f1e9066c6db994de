#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/sound/alsa_output.h"
#include "platform/sound/sound_devices.h"
#include "tests/support/headless.h"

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
constexpr std::int64_t kNoteFrames = 8640;    // 18 hundredths of a second
constexpr std::int64_t kQueueFrames = 4800;   // a tenth of a second queued, as on the card
constexpr std::int64_t kPeriodFrames = 1200;  // room comes a period at a time
constexpr std::int64_t kLowWaterFrames = 960;  // 20 ms: what a note leaves queued for the next
constexpr std::int64_t kNever = INT64_MAX;

// A sound card on the test's clock, which only the output's sleeper moves on. Once started
// it plays its queue in real time; it takes samples a period at a time while running, runs
// dry (an underrun) when not topped up in time, starts by itself when its queue is full, and
// can be told to fail for good, to stop its clock, to be suspended, and to have its calls cut
// short by signals.
struct FakeCard {
  enum class State { prepared, running, underrun, suspended };

  // What the test makes happen.
  std::int64_t fail_after = kNever;     // frames taken, then every write fails for good
  std::int64_t stall_after = kNever;    // frames played, then its clock stops
  std::int64_t suspend_after = kNever;  // frames taken, then it is suspended once
  std::chrono::nanoseconds waking_time{0};  // how long a suspended card takes to be resumable
  int interrupted_writes = 0;
  int interrupted_recoveries = 0;

  // What happened.
  std::chrono::nanoseconds now{0};
  std::int64_t taken = 0;
  int underruns = 0;
  int recoveries = 0;
  bool closed = false;

  std::int64_t queued() {
    update();
    return taken - played;
  }

  PcmResult write(std::span<const std::int16_t> samples) {
    if (interrupted_writes > 0) {
      --interrupted_writes;
      return {PcmStatus::interrupted, 0, EINTR};
    }
    if (taken >= fail_after) return {PcmStatus::failed, 0, EIO};
    if (taken >= suspend_after) {
      suspend_after = kNever;
      state = State::suspended;
      suspended_at = now;
    }
    update();
    if (state == State::underrun) return {PcmStatus::failed, 0, EPIPE};
    if (state == State::suspended) return {PcmStatus::failed, 0, ESTRPIPE};
    const auto wanted = static_cast<std::int64_t>(samples.size());
    const std::int64_t room = kQueueFrames - (taken - played);
    if (room == 0 || (state == State::running && room < kPeriodFrames && wanted > room)) return {PcmStatus::full, 0, 0};
    const std::int64_t frames = std::min({wanted, room, fail_after - taken});
    taken += frames;
    if (state == State::prepared && taken - played == kQueueFrames) start();
    return {PcmStatus::done, static_cast<std::size_t>(frames), 0};
  }
  PcmStatus recover(int error) {
    ++recoveries;
    if (interrupted_recoveries > 0) {
      --interrupted_recoveries;
      return PcmStatus::interrupted;
    }
    if (error == ESTRPIPE && now - suspended_at < waking_time) return PcmStatus::full;
    if (error != EPIPE && error != ESTRPIPE) return PcmStatus::failed;  // a device that has gone
    state = State::prepared;
    played = taken;  // what was queued is dropped
    return PcmStatus::done;
  }
  bool waiting_to_start() const { return state == State::prepared; }
  bool running() {
    update();
    return state == State::running;
  }
  bool start() {
    state = State::running;
    started_at = now;
    played_at_start = played;
    return true;
  }
  std::optional<std::int64_t> stream_queued() {
    update();
    if (state == State::underrun || state == State::suspended) return std::nullopt;
    return taken - played;
  }

 private:
  void update() {
    if (state != State::running) return;
    const std::int64_t due = played_at_start + (now - started_at).count() * kRate / 1'000'000'000;
    played = std::min({due, taken, stall_after});
    if (due > taken && taken < stall_after) {
      state = State::underrun;
      ++underruns;
    }
  }

  State state = State::prepared;
  std::int64_t played = 0;
  std::int64_t played_at_start = 0;
  std::chrono::nanoseconds started_at{0};
  std::chrono::nanoseconds suspended_at{0};
};

class FakePcm : public Pcm {
 public:
  explicit FakePcm(FakeCard& card) : card_(card) {}
  ~FakePcm() override { card_.closed = true; }

  PcmResult write(std::span<const std::int16_t> samples) override { return card_.write(samples); }
  PcmStatus recover(int error) override { return card_.recover(error); }
  bool waiting_to_start() const override { return card_.waiting_to_start(); }
  bool running() const override { return card_.running(); }
  bool start() override { return card_.start(); }
  std::optional<std::int64_t> queued() override { return card_.stream_queued(); }

 private:
  FakeCard& card_;
};

// One call of the output's sleeper: how long, and whether the card had yet to take some of
// the samples handed to the output (a wait for room, or for the card to wake).
struct Sleep {
  std::chrono::nanoseconds duration;
  bool samples_waiting;
};

class AlsaCard : public testing::Test {
 protected:
  std::chrono::nanoseconds slept() const {
    std::chrono::nanoseconds total{0};
    for (const Sleep& sleep : sleeps) total += sleep.duration;
    return total;
  }
  // Whether every wait for room, or for the card to wake, took one slice at most.
  bool waited_for_the_card_in_slices() const {
    return std::all_of(sleeps.begin(), sleeps.end(), [](const Sleep& sleep) {
      return !sleep.samples_waiting || sleep.duration <= AlsaOutput::kWaitSlice;
    });
  }
  void play_note() {
    handed += kNoteFrames;
    output.play(note);
  }

  FakeCard card;
  std::int64_t handed = 0;  // frames handed to the output
  std::vector<Sleep> sleeps;
  AlsaOutput output{[this](int) { return std::make_unique<FakePcm>(card); }, kRate,
                    [this](std::chrono::nanoseconds duration) {
                      sleeps.push_back({duration, card.taken < handed});
                      card.now += duration;
                    }};
  const std::vector<std::int16_t> note = std::vector<std::int16_t>(kNoteFrames, 1000);
};

// The time of the notes passes in the sleeper alone (the terminal's, in the program, which
// reads the keys): while the card's queue is full the output waits a slice at a time and
// never inside the device, and each note returns with 20 ms still queued, so the next one
// follows without running the card dry.
TEST_F(AlsaCard, NotesWaitForTheCardOnlyThroughTheSleeperASliceAtATime) {
  // The sleeps add up to what the card has played, to within the sample it is playing.
  auto expect_slept_while_playing = [&](std::int64_t frames) {
    EXPECT_NEAR(static_cast<double>(slept().count()), static_cast<double>(duration_of(frames, kRate).count()),
                static_cast<double>(duration_of(1, kRate).count()));
  };
  play_note();
  EXPECT_EQ(card.queued(), kLowWaterFrames) << "a note returns with 20 ms left to play";
  expect_slept_while_playing(kNoteFrames - kLowWaterFrames);
  play_note();
  play_note();
  EXPECT_EQ(card.taken, 3 * kNoteFrames);
  EXPECT_EQ(card.queued(), kLowWaterFrames);
  expect_slept_while_playing(3 * kNoteFrames - kLowWaterFrames);
  EXPECT_EQ(card.underruns, 0);
  EXPECT_TRUE(std::any_of(sleeps.begin(), sleeps.end(), [](const Sleep& sleep) { return sleep.samples_waiting; }))
      << "the card's queue was full at times";
  EXPECT_TRUE(waited_for_the_card_in_slices());
}

TEST_F(AlsaCard, ACardThatRanDryBetweenNotesIsSetGoingAgain) {
  play_note();
  card.now += std::chrono::seconds(1);  // the program waits for a key
  play_note();
  EXPECT_EQ(card.underruns, 1);
  EXPECT_EQ(card.taken, 2 * kNoteFrames);
  EXPECT_TRUE(output.device_open());
}

TEST_F(AlsaCard, ADeviceThatFailsPartWayThroughANotePassesOnlyTheRestInSilence) {
  card.fail_after = 6000;
  play_note();
  EXPECT_EQ(card.taken, 6000);
  EXPECT_TRUE(card.closed);
  EXPECT_FALSE(output.device_open());
  ASSERT_FALSE(sleeps.empty());
  EXPECT_EQ(sleeps.back().duration, duration_of(kNoteFrames - 6000, kRate)) << "only the part the device never took";

  sleeps.clear();
  play_note();
  EXPECT_EQ(slept(), duration_of(kNoteFrames, kRate)) << "the next note is silence, its whole length";
}

// A pause on a running card is silence written to it; should the card fail part way, the
// rest of the pause still passes, in silence: the pause keeps its whole length but for what
// the card held when it failed.
TEST_F(AlsaCard, ADeviceThatFailsInAPauseStillWaitsTheWholePause) {
  play_note();
  card.fail_after = card.taken + 2000;
  sleeps.clear();
  output.rest(kRate);  // a second
  EXPECT_FALSE(output.device_open());
  EXPECT_GE(slept(), std::chrono::seconds(1) - duration_of(kQueueFrames, kRate));
  EXPECT_LE(slept(), std::chrono::seconds(1) + duration_of(kLowWaterFrames, kRate));
}

TEST_F(AlsaCard, ACardWhoseClockStopsIsGivenUpAfterASecondAndTheRestPassesInSilence) {
  card.stall_after = 1000;  // before there is room for a second period
  play_note();
  EXPECT_EQ(card.taken, kQueueFrames);
  EXPECT_FALSE(output.device_open());
  ASSERT_FALSE(sleeps.empty());
  EXPECT_EQ(sleeps.back().duration, duration_of(kNoteFrames - kQueueFrames, kRate));
  sleeps.pop_back();
  EXPECT_EQ(slept(), std::chrono::seconds(1));
  EXPECT_TRUE(waited_for_the_card_in_slices());
}

TEST_F(AlsaCard, ASuspendedCardIsWaitedForThroughTheSleeperUntilItWakes) {
  card.suspend_after = 6000;
  card.waking_time = std::chrono::milliseconds(300);
  play_note();
  play_note();
  EXPECT_TRUE(output.device_open());
  EXPECT_EQ(card.taken, 2 * kNoteFrames);
  EXPECT_TRUE(waited_for_the_card_in_slices());
  EXPECT_GE(slept(), std::chrono::milliseconds(300));
}

TEST_F(AlsaCard, SignalsDuringWritesAndRecoveriesAreRetriedAndNeverUseUpTheRecoveries) {
  // Far more than the recoveries a write may use: a resize being dragged while a note plays.
  card.interrupted_writes = 50;
  card.interrupted_recoveries = 50;
  card.suspend_after = 3000;
  play_note();
  play_note();
  EXPECT_EQ(card.taken, 2 * kNoteFrames);
  EXPECT_TRUE(output.device_open());
  EXPECT_EQ(card.interrupted_writes + card.interrupted_recoveries, 0);
  EXPECT_EQ(card.underruns, 0);
}

// In the program the sleeper is the terminal's wait, which times each byte as it arrives:
// an Esc and a letter typed 40 ms apart while the card's queue is full are two keys, not Alt
// with the letter, as they would be if the output had waited inside the device meanwhile.
TEST(AlsaKeys, AnEscAndALetterTypedWhileTheCardPlaysAreTwoKeys) {
  VirtualClock clock;
  TimedKeyboard keyboard{clock};
  FakeCard card;
  AlsaOutput output{[&](int) { return std::make_unique<FakePcm>(card); }, kRate,
                    [&](std::chrono::nanoseconds duration) {
                      clock.wait(duration);
                      card.now = clock.elapsed();
                    }};
  keyboard.arrive(std::chrono::milliseconds(30), "\x1b");
  keyboard.arrive(std::chrono::milliseconds(70), "f");
  output.play(std::vector<std::int16_t>(kNoteFrames, 1000));
  EXPECT_EQ(card.taken, kNoteFrames);
  EXPECT_EQ(keyboard.read_code(), std::optional<std::uint8_t>(27));
  EXPECT_EQ(keyboard.read_code(), std::optional<std::uint8_t>('f'));
}

}  // namespace
}  // namespace platform
