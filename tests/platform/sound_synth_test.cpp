#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sound/sound_output.h"
#include "platform/sound/synth_speaker.h"
#include "platform/sound/tone_synth.h"
#include "platform/sound_signal.h"

namespace platform {
namespace {

using sound_test::amplitude_at;
using sound_test::zero_crossing_hz;

TEST(ToneLength, IsCentisecondsAtTheSampleRateRoundedToTheNearestSample) {
  struct Case { int centiseconds; int rate; std::int64_t samples; };
  for (Case c : {Case{18, 48000, 8640}, Case{36, 48000, 17280}, Case{18, 44100, 7938},
                 Case{1, 22050, 221}, Case{3, 22050, 662}, Case{0, 48000, 0}, Case{-5, 48000, 0}}) {
    EXPECT_EQ(samples_for(c.centiseconds, c.rate), c.samples) << c.centiseconds << " cs at " << c.rate;
    EXPECT_EQ(static_cast<std::int64_t>(render_tone(523, c.centiseconds, {c.rate}).size()), c.samples);
  }
}

TEST(ToneSynth, SoundsTheSquareWaveAtItsFrequency) {
  for (int hz : {262, 523, 1046, 2093}) {
    std::vector<std::int16_t> tone = render_tone(hz, 18);
    std::span<const std::int16_t> middle = std::span(tone).subspan(960, tone.size() - 1920);
    EXPECT_NEAR(zero_crossing_hz(middle, 48000), hz, hz * 0.001);
    // A square's third harmonic is a third of its fundamental; there are no even ones.
    double fundamental = amplitude_at(middle, hz, 48000);
    EXPECT_NEAR(fundamental, 0.3 * 32767 * 4 / std::numbers::pi, 0.01 * fundamental);
    EXPECT_NEAR(amplitude_at(middle, 3.0 * hz, 48000) / fundamental, 1.0 / 3, 0.01);
    EXPECT_LT(amplitude_at(middle, 2.0 * hz, 48000) / fundamental, 1e-3);
  }
}

TEST(ToneSynth, KeepsNoHarmonicAboveHalfTheSampleRateSoNothingAliases) {
  constexpr int kRate = 8000;
  struct Case { int hz; double kept_harmonic_hz; double alias_hz; };
  // At 8 kHz, 2093 Hz keeps only its fundamental (its third harmonic, 6279 Hz, would fold
  // to 1721 Hz); 523 Hz keeps harmonics up to 3661 Hz, its ninth (4707 Hz) would fold to 3293.
  for (Case c : {Case{2093, 2093, 8000 - 3 * 2093}, Case{2093, 2093, 5 * 2093 - 8000},
                 Case{523, 7 * 523, 8000 - 9 * 523}, Case{523, 3 * 523, 8000 - 11 * 523}}) {
    std::vector<std::int16_t> tone = render_tone(c.hz, 50, {kRate});
    std::span<const std::int16_t> middle = std::span(tone).subspan(200, tone.size() - 400);
    double fundamental = amplitude_at(middle, c.hz, kRate);
    EXPECT_GT(amplitude_at(middle, c.kept_harmonic_hz, kRate) / fundamental, 0.1) << c.hz;
    EXPECT_LT(amplitude_at(middle, c.alias_hz, kRate) / fundamental, 1e-3) << c.hz << " at " << c.alias_hz;
  }
}

TEST(ToneSynth, InaudibleFrequenciesAreSilenceOfTheSameLength) {
  for (int hz : {32767, 20000, 0, -440}) {
    std::vector<std::int16_t> tone = render_tone(hz, 18);
    EXPECT_EQ(tone.size(), 8640u) << hz;
    EXPECT_TRUE(std::all_of(tone.begin(), tone.end(), [](std::int16_t s) { return s == 0; })) << hz;
  }
  EXPECT_FALSE(render_tone(19999, 18).empty());
}

TEST(ToneSynth, FadesInAndOutSoTheEdgesAreNearZeroAndTheMiddleIsFull) {
  std::vector<std::int16_t> tone = render_tone(523, 18);
  EXPECT_EQ(tone.front(), 0);
  EXPECT_EQ(tone.back(), 0);
  auto peak = [](std::span<const std::int16_t> part) {
    int most = 0;
    for (std::int16_t s : part) most = std::max(most, std::abs(static_cast<int>(s)));
    return most;
  };
  // Within the first and last half millisecond the level is still under a few percent.
  EXPECT_LT(peak(std::span(tone).first(24)), 0.05 * 32767 * 0.3);
  EXPECT_LT(peak(std::span(tone).last(24)), 0.05 * 32767 * 0.3);
  // Past the 5 ms fade the square stands at about 30 % of full scale (plus its ripple).
  int full = peak(std::span(tone).subspan(240, tone.size() - 480));
  EXPECT_GT(full, 0.3 * 32767);
  EXPECT_LT(full, 0.4 * 32767);
}

TEST(ToneSynth, RenderedInBlocksGivesTheSameSamplesAsAtOnce) {
  ToneSynth synth(659, 18);
  std::vector<std::int16_t> blocks;
  std::vector<std::int16_t> block(1000);
  while (std::size_t count = synth.render(block)) blocks.insert(blocks.end(), block.begin(), block.begin() + count);
  EXPECT_EQ(blocks, render_tone(659, 18));
}

// Collects what a speaker sends, as a recording would.
class CollectingOutput : public SoundOutput {
 public:
  int sample_rate() const override { return 8000; }
  void play(std::span<const std::int16_t> samples) override { sound.insert(sound.end(), samples.begin(), samples.end()); }
  void rest(std::int64_t frames) override { sound.insert(sound.end(), static_cast<std::size_t>(frames), 0); }
  std::vector<std::int16_t> sound;
};

TEST(SynthSpeaker, RendersAtItsOutputsRateAndRestsForInaudibleTones) {
  CollectingOutput output;
  SynthSpeaker speaker(output);
  speaker.tone(523, 100);  // longer than one rendering block
  speaker.tone(32767, 18);
  ASSERT_EQ(output.sound.size(), 8000u + 1440u);
  EXPECT_EQ(std::vector<std::int16_t>(output.sound.begin(), output.sound.begin() + 8000), render_tone(523, 100, {8000}));
  EXPECT_TRUE(std::all_of(output.sound.begin() + 8000, output.sound.end(), [](std::int16_t s) { return s == 0; }));
}

}  // namespace
}  // namespace platform
