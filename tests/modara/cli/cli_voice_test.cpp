// Notes in an instrument's voice, recorded by the real program into MODARA_WAV and measured:
// every note on its slot at the degree table's pitch, as loud as the square wave but not it;
// and the one line (or run-time error) when the voice cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "modara/cli/cli_fixture.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/tone_synth.h"
#include "platform/sound_signal.h"

namespace {

using modara::testing::Cli;

constexpr int kRate = platform::kSoundSampleRate;
// A note's samples count as started once they pass this, far above the fade's rounding.
constexpr int kAudibleSample = 50;
// The SoundFont the tests install, named so that another one installed beside it does not
// change what they measure.
const std::string kTestSoundFont = "MODARA_SOUNDFONT=/usr/share/sounds/sf2/TimGM6mb.sf2";

struct ProgramRun {
  int exit_code = 0;
  std::string errors;
  std::optional<sound_test::Wav> wav;
};

class Voice : public Cli {
 protected:
  Voice() { folder.write("songs.dat", std::string(modara::testing::kSongs) + "scale(\"Repeats\",[3,3,3,5,0,5])\n"); }

  // Runs the real program with `args` (after its catalogue folder) and `environment` in
  // front, recording its sound into a WAV file.
  ProgramRun run_program(const std::string& args, const std::string& environment = "") {
    const std::string wav = folder.path("out.wav"), errors = folder.path("err.txt");
    std::filesystem::remove(wav);
    const std::string command = "MODARA_WAV=" + wav + " " + environment + " " + MODARA_BINARY + " " + args +
                                " --data " + folder.dir().string() + " >/dev/null 2>" + errors;
    const int status = std::system(command.c_str());
    ProgramRun result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read(errors), {}};
    if (std::filesystem::exists(wav)) result.wav = sound_test::read_wav(wav);
    return result;
  }

  // The tones the program sounds for `args`, from the headless run of the same command,
  // each started at its time from the start of that run.
  std::vector<platform::RecordedTone> tones_of(std::vector<std::string> args) {
    speaker.clear();
    const long start = clock.now();
    EXPECT_EQ(run(std::move(args)), 0) << errors();
    std::vector<platform::RecordedTone> tones = speaker.tones();
    for (platform::RecordedTone& tone : tones) tone.started_at -= start;
    return tones;
  }
};

// The frequency of the strongest sinusoid within half a semitone of `hz`: the peak of the
// windowed spectrum searched a cent at a time, then placed between its neighbours.
double fundamental_near(std::span<const std::int16_t> samples, double hz) {
  auto at_cents = [&](double cents) { return sound_test::amplitude_at(samples, hz * std::exp2(cents / 1200.0), kRate); };
  double best = -50.0, best_amplitude = 0.0;
  for (double cents = -50.0; cents <= 50.0; cents += 1.0) {
    if (double a = at_cents(cents); a > best_amplitude) best_amplitude = a, best = cents;
  }
  const double left = at_cents(best - 1.0), right = at_cents(best + 1.0);
  const double offset = 0.5 * (left - right) / (left - 2.0 * best_amplitude + right);
  return hz * std::exp2((best + offset) / 1200.0);
}

double cents_between(double hz, double reference) { return 1200.0 * std::log2(hz / reference); }

double rms(std::span<const std::int16_t> samples) {
  double sum = 0.0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST_F(Voice, EveryNoteStartsOnItsSlotAtTheTablesPitch) {
  struct Case {
    std::string args;
  };
  // A scale; a tune whose note comes three times in a row and again after a rest; an octave
  // lower; twice as long.
  for (const Case& c : std::vector<Case>{{"play scale major c"},
                                         {"play song repeats d"},
                                         {"play scale whole b -l"},
                                         {"play chord minor e -s"}}) {
    SCOPED_TRACE(c.args);
    std::vector<std::string> words;
    for (std::size_t at = 0, end; at < c.args.size(); at = end + 1) {
      end = std::min(c.args.find(' ', at), c.args.size());
      words.push_back(c.args.substr(at, end - at));
    }
    const std::vector<platform::RecordedTone> tones = tones_of(words);
    const ProgramRun voiced = run_program(c.args + " --voice piano", kTestSoundFont);
    ASSERT_EQ(voiced.exit_code, 0) << voiced.errors;
    ASSERT_TRUE(voiced.wav);
    const std::vector<std::int16_t>& samples = voiced.wav->samples;

    std::int64_t end = 0;
    for (const platform::RecordedTone& tone : tones) {
      // The slot as the virtual clock timed it, pauses and rests included.
      const std::int64_t slot = platform::samples_for(static_cast<int>(tone.started_at), kRate);
      const std::int64_t length = platform::samples_for(tone.centiseconds, kRate);
      ASSERT_LE(slot + length, static_cast<std::int64_t>(samples.size()));
      const std::span<const std::int16_t> note(samples.data() + slot, static_cast<std::size_t>(length));
      SCOPED_TRACE("the note at sample " + std::to_string(slot) + ", " + std::to_string(tone.hz) + " Hz");
      if (!platform::is_audible(tone.hz)) {
        EXPECT_EQ(rms(note), 0.0);
      } else {
        const auto onset = std::find_if(note.begin(), note.end(), [](std::int16_t s) { return std::abs(s) > kAudibleSample; });
        EXPECT_LE(onset - note.begin(), kRate / 1000) << "the note starts later than a millisecond into its slot";
        EXPECT_LE(std::abs(note.front()), kAudibleSample) << "the note before rings on into this slot";
        EXPECT_LE(std::abs(note.back()), kAudibleSample) << "the note's release is not cut at the slot's end";
        // Past the attack and before the cut at the end.
        const auto steady = note.subspan(kRate / 100, static_cast<std::size_t>(length) - kRate / 50);
        // Within 2 cents: the voice corrects for the SoundFont's own tuning of its piano
        // samples, 2 to 3 cents sharp, which would otherwise stand between it and the table.
        EXPECT_NEAR(cents_between(fundamental_near(steady, tone.hz), tone.hz), 0.0, 2.0);
      }
      end = slot + length;
    }
    EXPECT_EQ(end, static_cast<std::int64_t>(samples.size()));
  }
}

TEST_F(Voice, SoundsAsLoudAsTheSquareWaveButNotLikeIt) {
  const ProgramRun voiced = run_program("play scale major c --voice piano");
  const ProgramRun square = run_program("play scale major c");
  ASSERT_TRUE(voiced.wav && square.wav);
  const std::vector<std::int16_t>&v = voiced.wav->samples, &q = square.wav->samples;
  ASSERT_EQ(v.size(), q.size());
  EXPECT_NEAR(20.0 * std::log10(rms(v) / rms(q)), 0.0, 3.0) << "decibels louder than the square wave";
  // A square wave has no even harmonics; a piano's second is strong. Measured on the first note.
  const std::span<const std::int16_t> first_v(v.data() + kRate / 100, 6000), first_q(q.data() + kRate / 100, 6000);
  EXPECT_LT(sound_test::amplitude_at(first_q, 2 * 523, kRate), 0.01 * sound_test::amplitude_at(first_q, 523, kRate));
  EXPECT_GT(sound_test::amplitude_at(first_v, 2 * 523, kRate), 0.1 * sound_test::amplitude_at(first_v, 523, kRate));
}

TEST_F(Voice, OneLineWhenTheVoiceCannotBeHad) {
  folder.write("broken.sf2", "RIFF\x04\x00\x00\x00sfbk not a SoundFont");
  struct Case {
    std::string environment;
    std::string voice;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {"MODARA_SOUNDFONT=" + folder.path("missing.sf2"), "piano",
            "MODARA_SOUNDFONT names no SoundFont file: there is no file " + folder.path("missing.sf2")},
           {"MODARA_SOUNDFONT=" + folder.path("broken.sf2"), "piano",
            "modara: run-time error 1108: SoundFont " + folder.path("broken.sf2") + " does not load: "},
           {"", "pianno", "unknown voice \"pianno\": a General MIDI instrument by name or number 0-127"},
           {"", "128", "unknown voice \"128\""},
       }) {
    SCOPED_TRACE(c.environment + " --voice " + c.voice);
    const ProgramRun result = run_program("play chord major c --voice " + c.voice, c.environment);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.errors.find(c.says), std::string::npos) << result.errors;
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    EXPECT_FALSE(result.wav && !result.wav->samples.empty()) << "sound was recorded all the same";
  }
}

TEST_F(Voice, QuietRunNeedsNoSoundFont) {
  const ProgramRun result =
      run_program("play chord major c -q --voice piano", "MODARA_SOUNDFONT=" + folder.path("missing.sf2"));
  EXPECT_EQ(result.exit_code, 0) << result.errors;
}

}  // namespace
