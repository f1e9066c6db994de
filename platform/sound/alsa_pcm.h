#pragma once
// The PCM stream on an ALSA device. ALSA's diagnostics are swallowed: nothing it would
// print may reach the terminal the program draws on.
#include <memory>
#include <string>

#include "platform/sound/pcm.h"

namespace platform {

// Opens `device` for 16-bit mono playback at `sample_rate`, non-blocking, with about a
// tenth of a second queued; nothing when it cannot be opened or set up.
std::unique_ptr<Pcm> open_alsa_pcm(const std::string& device, int sample_rate);

}  // namespace platform
