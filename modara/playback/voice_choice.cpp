/*
 * Turns the instrument name a user gives into a loaded voice, or into a refusal with a long line
 * and a short notice. Loading checks the name first, so an unknown one is refused before the
 * SoundFont setting is even read. The listing walks the same instrument table that supplies the
 * suggestions for an unknown name.
 */
#include "modara/playback/voice_choice.h"

#include <cstdlib>
#include <vector>

#include "modara/catalogue/name_match.h"
#include "platform/sound/gm_instruments.h"

namespace modara {

namespace {

std::optional<std::string> soundfont_setting() {
  const char* value = std::getenv("MODARA_SOUNDFONT");
  // Set but empty counts as not set.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::optional<VoiceRefused> check_voice_name(std::string_view name) {
  if (platform::instrument_program(name)) return std::nullopt;
  std::vector<std::string> names;
  for (const platform::Instrument& instrument : platform::general_midi_instruments()) {
    names.emplace_back(instrument.name);
  }
  const NameMatch match = match_name(name, names);
  // With nothing close to the name, four fixed examples stand in, so the line never ends in an
  // empty list.
  const std::string choices = match.choices.empty() ? "piano, nylon-guitar, strings, organ" : joined(match.choices);
  const std::string what = "unknown voice \"" + std::string(name) + "\"";
  return VoiceRefused{VoiceRefused::Why::UnknownName,
                      what + ": a General MIDI instrument by name or number 0-127 (modara voices lists them); "
                             "closest: " + choices,
                      what};
}

VoiceChoice load_voice(std::string_view name) {
  if (std::optional<VoiceRefused> refused = check_voice_name(name)) return std::move(*refused);
  // The check above has passed, so instrument_program has a value to dereference here.
  platform::VoiceLoad load = platform::VoiceSynth::load(*platform::instrument_program(name), soundfont_setting());
  if (auto* voice = std::get_if<std::unique_ptr<platform::VoiceSynth>>(&load)) return std::move(*voice);
  const auto& unavailable = std::get<platform::VoiceUnavailable>(load);
  return VoiceRefused{VoiceRefused::Why::Unavailable, unavailable.missing + ": " + unavailable.remedy,
                      unavailable.missing};
}

std::string voice_list() {
  std::string text;
  int program = 0;
  for (const platform::Instrument& instrument : platform::general_midi_instruments()) {
    std::string number = std::to_string(program++);
    std::string name(instrument.name);
    // Numbers are right-aligned in three columns and names padded to twenty. Both subtractions are
    // unsigned, so an instrument name must not exceed twenty characters.
    text += std::string(3 - number.size(), ' ') + number + "  " + name + std::string(20 - name.size(), ' ') +
            std::string(instrument.title) + "\n";
  }
  return text;
}

}  // namespace modara
