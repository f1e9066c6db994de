/*
 * Plays a degree list tone by tone, counting the degrees that have a note first so that the loop
 * can dereference the result of transpose without a check.
 */
#include "modara/playback/performance.h"

#include "modara/theory/notes.h"

namespace modara {

void perform(platform::Platform& platform, DegreeView degrees, int key, ToneOptions options,
             const std::function<void(std::size_t index)>& before_each) {
  const std::size_t sounding = degrees_with_notes(degrees, key);
  for (std::size_t i = 0; i < sounding; ++i) {
    const int hz = degrees[i] == 0 ? kInaudibleHz : transpose(degrees[i], key)->hz;
    before_each(i);
    play_tone(platform, kNoteLength, hz, options);
  }
}

}  // namespace modara
