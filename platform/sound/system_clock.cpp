/*
 * Passes each pause on as silent frames, 480 per centisecond at 48000 Hz.
 */
#include "platform/sound/system_clock.h"

#include "platform/sound/tone_synth.h"

namespace platform {

void SystemClock::pause(int centiseconds) { output_.rest(samples_for(centiseconds, output_.sample_rate())); }

}  // namespace platform
