#pragma once
// An instrument's voice from a General MIDI SoundFont, rendered by the synthesiser library
// into the same 16-bit mono samples the square wave gives. Each note is tuned to exactly the
// frequency it is asked for (its key tuned, less the voice's own sample tuning as measured
// when it loads), so a voice plays the pitches of the degree table; it lasts
// exactly its length, its release cut off by a short fade at its end so that notes in a row
// keep their slots; and it is as loud as the square wave of the same note.
//
// The library's log never reaches the terminal: its error messages are kept and become the
// reason of the run-time error when a SoundFont does not load; the rest are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/sound/fluid_library.h"
#include "platform/sound/sound_output.h"

namespace platform {

// Where the SoundFont comes from: MODARA_SOUNDFONT's file when it is set, else the first of
// these that is installed (the larger set first, when both are).
inline constexpr const char* kInstalledSoundFonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                                       "/usr/share/sounds/sf2/TimGM6mb.sf2"};

// A voice cannot be had: what is missing, and what to install or set to have it.
struct VoiceUnavailable {
  std::string missing;
  std::string remedy;
};

class VoiceSynth;
using VoiceLoad = std::variant<std::unique_ptr<VoiceSynth>, VoiceUnavailable>;

class VoiceSynth {
 public:
  // Opens the library and loads the SoundFont (`soundfont`, else an installed one) with the
  // General MIDI instrument `program`. Unavailable without the library or a SoundFont file;
  // run-time error 1108 with the library's reason when the file is there but does not load.
  static VoiceLoad load(int program, const std::optional<std::string>& soundfont,
                        int sample_rate = kSoundSampleRate);

  ~VoiceSynth();
  VoiceSynth(const VoiceSynth&) = delete;
  VoiceSynth& operator=(const VoiceSynth&) = delete;

  int sample_rate() const { return sample_rate_; }
  const std::string& soundfont() const { return soundfont_; }

  // Sounds `hz` for exactly `frames` samples, handing them to `sink` a block at a time.
  void sound_note(int hz, std::int64_t frames, const std::function<void(std::span<const std::int16_t>)>& sink);

  // Constructed by load() only; public for std::make_unique.
  struct Parts;
  explicit VoiceSynth(std::unique_ptr<Parts> parts);

 private:
  // Renders the next samples of whatever sounds, at the voice's loudness.
  void render(std::span<std::int16_t> out);
  // Renders the square wave's reference note in the voice and sets the gain that makes it as
  // loud, and the correction for the SoundFont's own tuning of its samples (a few cents
  // off, as recorded), which would otherwise put every note that far from the table.
  void match_the_square_wave();

  std::unique_ptr<Parts> parts_;
  int sample_rate_;
  std::string soundfont_;
  float scale_ = 1.0f;
  double sample_detune_cents_ = 0.0;
  std::size_t next_channel_ = 0;
  std::vector<float> left_, right_;
};

}  // namespace platform
