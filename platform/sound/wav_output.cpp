#include "platform/sound/wav_output.h"

#include "platform/run_time_error.h"

namespace platform {

WavOutput::~WavOutput() {
  try {
    wav_.finish();
  } catch (const RunTimeError&) {
    // Left with its silence at the end; a destructor has nobody to report to.
  }
}

}  // namespace platform
