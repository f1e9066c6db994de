#pragma once
// The devices the platform drives: a display that shows the virtual screen, a keyboard
// that delivers PC key codes, a speaker that sounds tones, and a clock for pauses.
// The terminal, the sound card and the headless test doubles (tests/support) each
// implement these; nothing above the platform sees which ones are plugged in.
#include <cstdint>
#include <optional>

#include "platform/basic_types.h"

namespace platform {

// Declared only: the interfaces pass screens by reference, so the speaker and clock need
// nothing of the screen.
class ScreenBuffer;

class Display {
 public:
  virtual ~Display() = default;
  // Shows `screen` with the hardware cursor at `cursor` in `shape`. Called whenever the
  // program is about to wait (for a key, a tone or a pause), so what the user sees is
  // always the current screen.
  virtual void present(const ScreenBuffer& screen, Position cursor, CursorShape shape) = 0;
};

// Codes a keyboard delivers that the platform itself acts on: character codes, and the PC
// scan codes that follow a 0 for the editing keys.
namespace key_code {
inline constexpr std::uint8_t kExtended = 0;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kEndOfInput = 26;  // Ctrl-Z
inline constexpr std::uint8_t kCtrlBackspace = 127;
inline constexpr std::uint8_t kHomeScan = 71;
inline constexpr std::uint8_t kLeftScan = 75;
inline constexpr std::uint8_t kRightScan = 77;
inline constexpr std::uint8_t kEndScan = 79;
inline constexpr std::uint8_t kDeleteScan = 83;
}  // namespace key_code

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until the next key code is available: a character code 1..255, or 0 followed by
  // the key's PC scan code on the next call. Returns nothing once input has ended for good.
  virtual std::optional<std::uint8_t> read_code() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Waits for `centiseconds` hundredths of a second.
  virtual void pause(int centiseconds) = 0;
};

// The frequency from which a tone lies beyond hearing.
inline constexpr int kAudibleLimitHz = 20000;

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sounds `hz` for `centiseconds` hundredths of a second and returns when it is over.
  // A frequency at or above kAudibleLimitHz is inaudible and sounds as silence of the same
  // length.
  virtual void tone(int hz, int centiseconds) = 0;
};

// The set of devices one platform object drives.
struct Devices {
  Display& display;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
};

}  // namespace platform
