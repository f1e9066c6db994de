#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/caught_error.h"
#include "platform/error_numbers.h"
#include "platform/sound/sound_devices.h"
#include "platform/sound_signal.h"
#include "platform/sound/wav_file.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using sound_test::read_wav;
using sound_test::Wav;

constexpr int kRate = 48000;
constexpr std::size_t kNoteSamples = 8640;  // 18 hundredths of a second at 48 kHz

class SoundWavTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return folder_.path(name); }

  // The file as a player would find it now, checked to be a complete 16-bit mono WAV.
  static Wav complete_wav(const std::string& file) {
    std::optional<Wav> wav = read_wav(file);
    EXPECT_TRUE(wav.has_value());
    if (!wav) return {};
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_EQ(wav->riff_size, 36 + wav->data_size);
    EXPECT_EQ(wav->file_size, 44 + wav->data_size);
    return *wav;
  }

  // The first `frames` samples of the file as a player would find it now, checked to be
  // followed by nothing but silence.
  static std::vector<std::int16_t> recorded(const std::string& file, std::size_t frames) {
    std::vector<std::int16_t> samples = complete_wav(file).samples;
    EXPECT_GE(samples.size(), frames);
    if (samples.size() < frames) return samples;
    EXPECT_TRUE(std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(frames), samples.end(),
                            [](std::int16_t s) { return s == 0; }));
    samples.resize(frames);
    return samples;
  }

  testing_support::TempFolder folder_{"modara-sound"};
};

TEST_F(SoundWavTest, FileIsValidAfterEveryAppendAndExactOnceFinished) {
  std::string file = path("grow.wav");
  WavFile wav(file, 22050);
  EXPECT_EQ(recorded(file, 0).size(), 0u);
  EXPECT_EQ(complete_wav(file).rate, 22050u);

  std::vector<std::int16_t> ramp = {0, 1, -1, 32767, -32768, 1234};
  wav.append(ramp);
  EXPECT_EQ(recorded(file, ramp.size()), ramp);

  wav.append_silence(30000);  // more than the silence kept ready
  wav.append(ramp);
  std::vector<std::int16_t> all = ramp;
  all.resize(ramp.size() + 30000);
  all.insert(all.end(), ramp.begin(), ramp.end());
  EXPECT_EQ(recorded(file, all.size()), all);
  EXPECT_EQ(wav.frames(), 30012);

  wav.finish();
  EXPECT_EQ(complete_wav(file).samples, all);
}

// Each error names the file and gives the system's reason.
TEST_F(SoundWavTest, AFileThatCannotBeCreatedIs1105AndOneThatRefusesWritesIs1106) {
  struct Case {
    std::string file;
    int number;
    int reason;
  };
  const Case cases[] = {
      {path("no-such-folder/sound.wav"), error::kCannotCreate, ENOENT},
      {"/dev/full", error::kWriteFailed, ENOSPC},  // opens, then takes no byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::optional<RunTimeError> e = caught_error([&] { make_sound_devices(c.file); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), c.number);
    const std::string message = e->what();
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(c.reason)), std::string::npos) << message;
  }
}

TEST_F(SoundWavTest, NotesRecordedThroughModaraWavAreExactInPitchAndLengthAndJoinSeamlessly) {
  std::string file = path("notes.wav");
  ASSERT_EQ(setenv("MODARA_WAV", file.c_str(), 1), 0);
  SoundDevices sound = make_sound_devices();
  unsetenv("MODARA_WAV");

  // The way a pick is played: a pause of one note length, then the notes.
  sound.clock->pause(18);
  EXPECT_EQ(recorded(file, kNoteSamples).size(), kNoteSamples);
  const int notes[] = {523, 587, 659};
  for (std::size_t i = 0; i < 3; ++i) {
    sound.speaker->tone(notes[i], 18);
    // Each note adds exactly 0.18 s, and the file holds it right after it.
    EXPECT_EQ(recorded(file, (i + 2) * kNoteSamples).size(), (i + 2) * kNoteSamples);
  }
  // The recording ends: exact, no silence kept ready.
  sound.clock.reset();
  sound.speaker.reset();
  sound.output.reset();
  Wav wav = complete_wav(file);
  ASSERT_EQ(wav.rate, static_cast<std::uint32_t>(kRate));
  ASSERT_EQ(wav.samples.size(), 4 * kNoteSamples);  // 0.18 s + 0.18 s per note
  std::span<const std::int16_t> all(wav.samples);

  std::span<const std::int16_t> pause = all.first(kNoteSamples);
  EXPECT_TRUE(std::all_of(pause.begin(), pause.end(), [](std::int16_t s) { return s == 0; }));

  for (std::size_t i = 0; i < 3; ++i) {
    std::span<const std::int16_t> note = all.subspan((i + 1) * kNoteSamples, kNoteSamples);
    std::span<const std::int16_t> middle = note.subspan(kNoteSamples / 4, kNoteSamples / 2);
    EXPECT_NEAR(sound_test::zero_crossing_hz(middle, kRate), notes[i], notes[i] * 0.01);
  }

  // Nothing silent between the notes: the only quiet samples are the fades' ends and the
  // square's own zero crossings, far under a millisecond.
  std::size_t longest_quiet = 0, quiet = 0;
  for (std::int16_t s : all.subspan(kNoteSamples)) {
    quiet = std::abs(static_cast<int>(s)) < 100 ? quiet + 1 : 0;
    longest_quiet = std::max(longest_quiet, quiet);
  }
  EXPECT_LT(longest_quiet, static_cast<std::size_t>(kRate / 1000));
}

}  // namespace
}  // namespace platform
