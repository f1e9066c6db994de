#include "modara/playback/performance.h"

#include "modara/theory/notes.h"

namespace modara {

void perform(platform::Platform& platform, const Degrees& degrees, int key,
             const std::function<void(std::size_t index)>& before_each) {
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    const int degree = degrees[i];
    int hz = kInaudibleHz;
    if (degree != 0) {
      const std::optional<Note> note = transpose(degree, key);
      if (!note) return;
      hz = note->hz;
    }
    before_each(i);
    play_tone(platform, kNoteLength, hz);
  }
}

}  // namespace modara
