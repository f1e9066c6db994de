#pragma once
// The program's real speaker and clock, wired to one sound output: the sound card, or the
// WAV file named by the environment variable MODARA_WAV when it is set and not empty.
// Sound that is heard takes its time through `wait`, which is how the program lets time
// pass: the terminal's, so that keys typed during the notes are taken in as they come.
#include <memory>
#include <string>

#include "platform/devices.h"
#include "platform/sound/silent_output.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/voice_synth.h"

namespace platform {

struct SoundDevices {
  // Declared first so that it outlives the speaker and the clock, which refer to it.
  std::unique_ptr<SoundOutput> output;
  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<Clock> clock;
};

// Each speaker sounds the square wave, or `voice` when one is given.
// From the environment. Error 1105 when MODARA_WAV names a file that cannot be created.
SoundDevices make_sound_devices(Sleeper wait = sleep_steadily, std::unique_ptr<VoiceSynth> voice = nullptr);
// Into the WAV file at `wav_path`, or on the sound card when it is empty.
SoundDevices make_sound_devices(const std::string& wav_path, Sleeper wait = sleep_steadily,
                                std::unique_ptr<VoiceSynth> voice = nullptr);
// A speaker and a clock on `output`.
SoundDevices make_sound_devices(std::unique_ptr<SoundOutput> output, std::unique_ptr<VoiceSynth> voice = nullptr);

}  // namespace platform
