#include "platform/sound/voice_synth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "platform/sound/tone_synth.h"

namespace platform {

namespace {

// Notes take turns on two channels, so a note never starts on the channel whose last note
// is being cut off: on one channel a repeated key would carry on the cut note's voice.
constexpr int kChannels[] = {0, 1};
constexpr int kVelocity = 100;
constexpr int kTuningBank = 0;
constexpr int kTuningProgram = 0;
constexpr std::size_t kBlockFrames = 512;
// The fade that cuts a note's release at its end, as long as the square wave's.
constexpr double kCutSeconds = 0.005;
// The note whose loudness the voice is matched on: the ladder's first C, one slot long.
constexpr int kReferenceHz = 523;
constexpr int kReferenceCentiseconds = 18;

// The library's error messages, kept until the next load asks for them.
struct LogSink {
  std::string errors;
};

void keep_errors(int level, const char* message, void* data) {
  if (level > FLUID_ERR || message == nullptr) return;
  std::string& errors = static_cast<LogSink*>(data)->errors;
  errors += (errors.empty() ? "" : "; ") + std::string(message);
}

// The SoundFont reader's own complaints (assertions on a damaged file) say nothing the
// library's error does not.
void drop_helper_message(const char*, int, const char*, void*) {}

// The MIDI key nearest to `hz`, and `hz` itself in the library's cents (key 69 is 440 Hz).
int nearest_key(double cents) { return std::clamp(static_cast<int>(std::lround(cents / 100.0)), 0, 127); }
double cents_of(int hz) { return 6900.0 + 1200.0 * std::log2(static_cast<double>(hz) / 440.0); }

// How far from `hz`, in cents, the strongest sinusoid within half a semitone of it lies:
// the peak of the windowed spectrum, searched a cent at a time (Goertzel) and placed
// between its neighbours.
double cents_off(std::span<const std::int16_t> samples, int hz, int sample_rate) {
  const std::size_t n = samples.size();
  std::vector<double> windowed(n);
  for (std::size_t i = 0; i < n; ++i) {
    windowed[i] = samples[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1)));
  }
  auto power_at = [&](double cents) {
    const double twice_cos = 2.0 * std::cos(2.0 * std::numbers::pi * hz * std::exp2(cents / 1200.0) / sample_rate);
    double s1 = 0.0, s2 = 0.0;
    for (double x : windowed) {
      const double s0 = x + twice_cos * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    return s1 * s1 + s2 * s2 - twice_cos * s1 * s2;
  };
  constexpr int kSearchCents = 50;
  int best = 0;
  double best_power = -1.0;
  for (int cents = -kSearchCents; cents <= kSearchCents; ++cents) {
    if (const double p = power_at(cents); p > best_power) best_power = p, best = cents;
  }
  if (best == -kSearchCents || best == kSearchCents) return 0.0;  // no peak inside: leave it be
  const double left = std::sqrt(power_at(best - 1)), right = std::sqrt(power_at(best + 1)), peak = std::sqrt(best_power);
  const double curve = left - 2.0 * peak + right;
  return curve < 0.0 ? best + 0.5 * (left - right) / curve : best;
}

double rms(std::span<const std::int16_t> samples) {
  double sum = 0.0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::optional<std::string> chosen_soundfont(const std::optional<std::string>& setting) {
  if (setting) return setting;
  for (const char* path : kInstalledSoundFonts) {
    if (std::filesystem::is_regular_file(path)) return std::string(path);
  }
  return std::nullopt;
}

}  // namespace

struct VoiceSynth::Parts {
  FluidLibrary fl;
  LogSink log;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;

  explicit Parts(const FluidLibrary& library) : fl(library) {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fl.set_log_function(level, keep_errors, &log);
    fl.set_helper_log_handler(drop_helper_message, nullptr);
  }
  ~Parts() {
    if (synth != nullptr) fl.delete_synth(synth);
    if (settings != nullptr) fl.delete_settings(settings);
    // Nothing may log into the sink once it is gone.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fl.set_log_function(level, nullptr, nullptr);
  }
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;
};

VoiceLoad VoiceSynth::load(int program, const std::optional<std::string>& soundfont, int sample_rate) {
  const std::optional<FluidLibrary> library = open_fluid_library();
  if (!library) {
    return VoiceUnavailable{"voices need the FluidSynth library", std::string("install ") + kFluidLibraryPackage};
  }
  const std::optional<std::string> path = chosen_soundfont(soundfont);
  if (!path) {
    return VoiceUnavailable{"voices need a General MIDI SoundFont",
                            "install timgm6mb-soundfont (or fluid-soundfont-gm), or set MODARA_SOUNDFONT=FILE"};
  }
  if (!std::filesystem::is_regular_file(*path)) {
    return VoiceUnavailable{"MODARA_SOUNDFONT names no SoundFont file",
                            "there is no file " + *path + "; set it to a .sf2 file, or unset it to use "
                            "timgm6mb-soundfont"};
  }

  auto parts = std::make_unique<Parts>(*library);
  const FluidLibrary& fl = parts->fl;
  parts->settings = fl.new_settings();
  fl.settings_setnum(parts->settings, "synth.sample-rate", sample_rate);
  fl.settings_setnum(parts->settings, "synth.gain", 1.0);
  // Effects would ring on past a note's end, and the program plays one note at a time.
  fl.settings_setint(parts->settings, "synth.reverb.active", 0);
  fl.settings_setint(parts->settings, "synth.chorus.active", 0);
  fl.settings_setint(parts->settings, "synth.threadsafe-api", 0);
  parts->synth = fl.new_synth(parts->settings);
  if (parts->synth == nullptr) {
    throw RunTimeError(error::kSoundFontFailed, "the synthesiser cannot start: " + parts->log.errors);
  }
  parts->log.errors.clear();
  if (fl.sfload(parts->synth, path->c_str(), 1) == FLUID_FAILED) {
    const std::string reason = parts->log.errors.empty() ? "not a SoundFont" : parts->log.errors;
    throw RunTimeError(error::kSoundFontFailed, "SoundFont " + *path + " does not load: " + reason);
  }
  // Equal temperament to start with; each note then tunes its own key to its frequency.
  fl.activate_key_tuning(parts->synth, kTuningBank, kTuningProgram, "modara", nullptr, 0);
  for (int channel : kChannels) {
    fl.program_change(parts->synth, channel, program);
    fl.activate_tuning(parts->synth, channel, kTuningBank, kTuningProgram, 0);
  }

  auto voice = std::make_unique<VoiceSynth>(std::move(parts));
  voice->sample_rate_ = sample_rate;
  voice->soundfont_ = *path;
  voice->match_the_square_wave();
  return voice;
}

VoiceSynth::VoiceSynth(std::unique_ptr<Parts> parts)
    : parts_(std::move(parts)), sample_rate_(kSoundSampleRate), left_(kBlockFrames), right_(kBlockFrames) {}

VoiceSynth::~VoiceSynth() = default;

void VoiceSynth::render(std::span<std::int16_t> out) {
  const int frames = static_cast<int>(out.size());
  parts_->fl.write_float(parts_->synth, frames, left_.data(), 0, 1, right_.data(), 0, 1);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float mono = (left_[i] + right_[i]) * 0.5f * scale_;
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mono, -32768.0f, 32767.0f)));
  }
}

void VoiceSynth::sound_note(int hz, std::int64_t frames,
                            const std::function<void(std::span<const std::int16_t>)>& sink) {
  const FluidLibrary& fl = parts_->fl;
  const double cents = cents_of(hz) - sample_detune_cents_;
  const int key = nearest_key(cents);
  fl.tune_notes(parts_->synth, kTuningBank, kTuningProgram, 1, &key, &cents, 1);
  const int channel = kChannels[next_channel_];
  next_channel_ = (next_channel_ + 1) % std::size(kChannels);
  fl.noteon(parts_->synth, channel, key, kVelocity);

  const std::int64_t cut = std::min<std::int64_t>(std::lround(kCutSeconds * sample_rate_), frames / 2);
  std::array<std::int16_t, kBlockFrames> block;
  for (std::int64_t done = 0; done < frames;) {
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(kBlockFrames, frames - done));
    const std::span<std::int16_t> out = std::span(block).first(count);
    render(out);
    for (std::size_t i = 0; i < count; ++i) {
      const std::int64_t left = frames - (done + static_cast<std::int64_t>(i));
      if (left <= cut) {
        out[i] = static_cast<std::int16_t>(
            std::lround(out[i] * 0.5 * (1.0 - std::cos(std::numbers::pi * static_cast<double>(left - 1) / cut))));
      }
    }
    sink(out);
    done += static_cast<std::int64_t>(count);
  }
  fl.noteoff(parts_->synth, channel, key);
  fl.all_sounds_off(parts_->synth, channel);
}

void VoiceSynth::match_the_square_wave() {
  const std::vector<std::int16_t> square =
      render_tone(kReferenceHz, kReferenceCentiseconds, ToneSettings{.sample_rate = sample_rate_});
  std::vector<std::int16_t> voice;
  scale_ = 32767.0f;
  sound_note(kReferenceHz, static_cast<std::int64_t>(square.size()),
             [&](std::span<const std::int16_t> block) { voice.insert(voice.end(), block.begin(), block.end()); });
  const double voice_rms = rms(voice);
  if (voice_rms > 0.0) scale_ = static_cast<float>(scale_ * rms(square) / voice_rms);
  // Measured past the attack and before the cut at the end.
  const std::size_t margin = static_cast<std::size_t>(sample_rate_ / 50);
  if (voice_rms > 0.0 && voice.size() > 3 * margin) {
    sample_detune_cents_ = cents_off(std::span(voice).subspan(margin / 2, voice.size() - 3 * margin / 2), kReferenceHz, sample_rate_);
  }
}

}  // namespace platform
