#pragma once
// The instrument voice a user names (`--voice NAME`, MODARA_VOICE), loaded from the
// SoundFont MODARA_SOUNDFONT names or an installed one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sound/voice_synth.h"

namespace modara {

// Why no voice: the name is not an instrument, or the voice cannot be had on this system.
struct VoiceRefused {
  enum class Why { UnknownName, Unavailable };
  Why why = Why::UnknownName;
  std::string line;    // the one line for the error stream
  std::string notice;  // the same, short enough for the status line
};

using VoiceChoice = std::variant<std::unique_ptr<platform::VoiceSynth>, VoiceRefused>;

// Whether `name` is a General MIDI instrument; when not, the line that says so with the
// closest names.
std::optional<VoiceRefused> check_voice_name(std::string_view name);

// Loads the voice `name` asks for. Run-time error 1108 when the SoundFont does not load.
VoiceChoice load_voice(std::string_view name);

// `modara voices`: every instrument, its number, its name and its title, one a line.
std::string voice_list();

}  // namespace modara
