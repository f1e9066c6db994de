/*
 * Each overload narrows the choice for the next: the environment gives a path, the path selects
 * sound card or WAV file, and the last wires speaker and clock to that output.
 */
#include "platform/sound/sound_devices.h"

#include <cstdlib>

#include "platform/sound/alsa_output.h"
#include "platform/sound/synth_speaker.h"
#include "platform/sound/system_clock.h"
#include "platform/sound/voice_speaker.h"
#include "platform/sound/wav_output.h"

namespace platform {

SoundDevices make_sound_devices(Sleeper wait, std::unique_ptr<VoiceSynth> voice) {
  // getenv returns null for an unset variable, which std::string cannot be built from; null
  // becomes the empty path, so it selects the sound card.
  const char* wav_path = std::getenv("MODARA_WAV");
  return make_sound_devices(wav_path ? std::string(wav_path) : std::string(), std::move(wait), std::move(voice));
}

SoundDevices make_sound_devices(const std::string& wav_path, Sleeper wait, std::unique_ptr<VoiceSynth> voice) {
  if (wav_path.empty()) {
    return make_sound_devices(std::make_unique<AlsaOutput>("default", kSoundSampleRate, std::move(wait)),
                              std::move(voice));
  }
  return make_sound_devices(std::make_unique<WavOutput>(wav_path, kSoundSampleRate), std::move(voice));
}

SoundDevices make_sound_devices(std::unique_ptr<SoundOutput> output, std::unique_ptr<VoiceSynth> voice) {
  SoundDevices devices;
  if (voice) {
    devices.speaker = std::make_unique<VoiceSpeaker>(*output, std::move(voice));
  } else {
    devices.speaker = std::make_unique<SynthSpeaker>(*output);
  }
  devices.clock = std::make_unique<SystemClock>(*output);
  // Moved last: the speaker and clock are built from *output, and moving the pointer leaves the
  // object they refer to in place.
  devices.output = std::move(output);
  return devices;
}

}  // namespace platform
