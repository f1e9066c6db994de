#pragma once
// Headless devices for tests: the display keeps the last presented frame, the keyboard
// plays a script of key codes, the speaker records every tone, and the clock is virtual,
// so pauses and notes take no real time.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/screen/screen_buffer.h"

namespace platform {

class VirtualClock : public Clock {
 public:
  void pause(int centiseconds) override { now_ += centiseconds; }
  void advance(int centiseconds) { now_ += centiseconds; }
  // Hundredths of a second since the clock started.
  long now() const { return now_; }

 private:
  long now_ = 0;
};

class HeadlessDisplay : public Display {
 public:
  void present(const ScreenBuffer& screen, Position cursor, CursorShape shape) override;
  int frames() const { return frames_; }
  const ScreenBuffer& last_frame() const { return last_; }
  Position last_cursor() const { return cursor_; }
  CursorShape last_cursor_shape() const { return cursor_shape_; }

 private:
  int frames_ = 0;
  ScreenBuffer last_;
  Position cursor_;
  CursorShape cursor_shape_;
};

class ScriptedKeyboard : public Keyboard {
 public:
  // Input ends (reads return nothing) once the script is used up.
  std::optional<std::uint8_t> read_code() override;

  void push_code(std::uint8_t code);
  // A plain character key.
  void push_char(char c) { push_code(static_cast<std::uint8_t>(c)); }
  void push_text(std::string_view text);
  // An extended key: 0 followed by the scan code.
  void push_extended(std::uint8_t scan);
  // Runs `check` when the program asks for the key after the ones pushed so far, so a test
  // can look at the screen at that moment.
  void push_check(std::function<void()> check);
  bool exhausted() const { return codes_.empty(); }
  std::size_t pending() const { return codes_.size(); }

 private:
  struct Step {
    std::uint8_t code = 0;
    std::function<void()> check;  // set for a check, which delivers no code
  };
  std::deque<Step> codes_;
};

struct RecordedTone {
  int hz;
  int centiseconds;
  long started_at;  // virtual time in hundredths of a second
  friend bool operator==(const RecordedTone&, const RecordedTone&) = default;
};

class RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(VirtualClock& clock) : clock_(clock) {}
  void tone(int hz, int centiseconds) override;
  const std::vector<RecordedTone>& tones() const { return tones_; }
  void clear() { tones_.clear(); }

 private:
  VirtualClock& clock_;
  std::vector<RecordedTone> tones_;
};

// Everything a headless test needs, wired together.
struct HeadlessDevices {
  HeadlessDisplay display;
  ScriptedKeyboard keyboard;
  VirtualClock clock;
  RecordingSpeaker speaker{clock};

  Devices devices() { return Devices{display, keyboard, speaker, clock}; }
};

}  // namespace platform
