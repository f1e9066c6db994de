#pragma once
// The tour: its set-up, the menu of steps, and the steps themselves.
#include "ref/tdoms.h"

namespace platform {
class Platform;
}

namespace tour {

// What every step works with.
struct Tour {
  platform::Platform& platform;
  ref::Databases& databases;
};

// Sets up the screen from the tour's window definitions and runs the menu of steps until
// Esc (or the end of input); returns the exit code, 0.
int run(platform::Platform& platform);

}  // namespace tour
