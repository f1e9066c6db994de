#pragma once
// The 128 instruments of General MIDI, in program order: the short name a voice is chosen
// by on the command line (`piano`, `nylon-guitar`) and the standard's own title.
#include <array>
#include <optional>
#include <string_view>

namespace platform {

struct Instrument {
  std::string_view name;
  std::string_view title;
};

inline constexpr int kInstrumentCount = 128;

const std::array<Instrument, kInstrumentCount>& general_midi_instruments();

// The program number (0-127) that `word` names: a short name in any case, or the number
// written in decimal; nothing for anything else.
std::optional<int> instrument_program(std::string_view word);

}  // namespace platform
