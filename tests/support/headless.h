#pragma once
// Headless devices for tests: the display keeps the last presented frame, the keyboard
// plays a script of key codes (or, as a terminal's keyboard, of bytes arriving at set
// moments), the speaker records every tone, and the clock is virtual, so pauses and notes
// take no real time.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <ratio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/screen/screen_buffer.h"
#include "platform/terminal/key_input.h"

namespace platform {

using Centiseconds = std::chrono::duration<long, std::centi>;

class VirtualClock : public Clock {
 public:
  void pause(int centiseconds) override { wait(Centiseconds(centiseconds)); }
  // Lets `duration` pass: at once, or through the waiter when one is set (a keyboard that
  // takes in the keys arriving meanwhile, as the terminal does).
  void wait(KeyTime duration);
  void set_waiter(std::function<void(KeyTime)> waiter) { waiter_ = std::move(waiter); }
  // Moves the clock on to `moment`, if it is not there yet.
  void advance_to(KeyTime moment) { elapsed_ = std::max(elapsed_, moment); }
  // Hundredths of a second since the clock started.
  long now() const { return static_cast<long>(std::chrono::floor<Centiseconds>(elapsed_).count()); }
  KeyTime elapsed() const { return elapsed_; }

 private:
  KeyTime elapsed_{};
  std::function<void(KeyTime)> waiter_;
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

// A terminal's keyboard on the virtual clock: bytes as a terminal sends them, each burst
// arriving at a set moment. As on the real terminal, they are taken in (and timed) only
// while the program waits: for a key, or, through the clock's waiter, which this keyboard
// becomes, for a note or a pause. Input ends once every burst has been taken in.
class TimedKeyboard : public Keyboard, private ByteSource {
 public:
  explicit TimedKeyboard(VirtualClock& clock);
  // The clock's waits pass at once again.
  ~TimedKeyboard() override { clock_.set_waiter({}); }
  TimedKeyboard(const TimedKeyboard&) = delete;
  TimedKeyboard& operator=(const TimedKeyboard&) = delete;
  // `bytes` arrive `at` after the clock started; bursts are given in the order they arrive.
  void arrive(KeyTime at, std::string_view bytes) { bursts_.push_back(Burst{at, std::string(bytes)}); }
  std::optional<std::uint8_t> read_code() override { return input_.read_code(); }

 private:
  struct Burst {
    KeyTime at;
    std::string bytes;
  };
  KeyTime now() const override { return clock_.elapsed(); }
  std::optional<std::string> wait_for_bytes(std::optional<KeyTime> until) override;
  void rest_until(KeyTime until) override { clock_.advance_to(until); }

  VirtualClock& clock_;
  std::deque<Burst> bursts_;
  KeyInput input_;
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
