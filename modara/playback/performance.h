#pragma once
// Sounding one degree list in one key: the loop the results window and the command line
// share, so that both play exactly the same tones.
#include <cstddef>
#include <functional>

#include "modara/playback/tone_options.h"
#include "modara/theory/item_values.h"

namespace platform {
class Platform;
}

namespace modara {

// Plays `degrees` in `key` through play_tone with `options`: a rest as a silent note of the
// usual length, any other degree as its note, up to the first degree that has no note in
// `key`. `before_each` is called with the index of each degree just before it sounds.
void perform(platform::Platform& platform, DegreeView degrees, int key, ToneOptions options,
             const std::function<void(std::size_t index)>& before_each);

}  // namespace modara
