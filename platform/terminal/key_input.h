#pragma once
// The keyboard's bytes, timed as they arrive and decoded into PC key codes.
//
// A lone Esc and the first byte of an escape sequence differ only in time: a terminal sends
// the bytes of one key in one burst, and a key typed after an Esc comes later. So each byte
// is timed when it arrives, not when the program asks for a key. The program takes bytes in
// whenever it waits, for a key and also for a note or a pause (wait_for), so that an Esc
// typed during a note followed by a letter some time later is two keys, Esc and the letter,
// and keys typed during the notes wait, in order, as the keys they were.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/key_decoder.h"

namespace platform {

// A moment on the clock the bytes are timed by, from any fixed start.
using KeyTime = std::chrono::nanoseconds;

// Where the keyboard's bytes come from, and the clock that times them.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual KeyTime now() const = 0;
  // Waits until bytes arrive or `until` has come (with none, for as long as it takes); may
  // also return early with none. Returns the bytes that arrived, or nothing once input has
  // ended for good.
  virtual std::optional<std::string> wait_for_bytes(std::optional<KeyTime> until) = 0;
  // Waits until `until` without reading: input has ended.
  virtual void rest_until(KeyTime until) = 0;
};

class KeyInput {
 public:
  // An unfinished sequence whose next byte is this late is complete as it stands: a lone
  // Esc is Esc. A person cannot type a second key this fast.
  static constexpr KeyTime kSequenceWait = std::chrono::milliseconds(25);

  KeyInput(ByteSource& source, KeyDecoder decoder) : source_(source), decoder_(std::move(decoder)) {}

  // Blocks until the next key code: a character code 1..255, or 0 and then the scan code.
  // Nothing once input has ended and every key typed before has been read.
  std::optional<std::uint8_t> read_code();
  // Lets `duration` pass, taking in the bytes that arrive meanwhile.
  void wait_for(KeyTime duration);

 private:
  // Waits for bytes until `until` at most and decodes them as of their arrival.
  void receive(std::optional<KeyTime> until);
  // Completes an unfinished sequence whose next byte has not come in time by `now`.
  void settle(KeyTime now);

  ByteSource& source_;
  KeyDecoder decoder_;
  KeyTime last_arrival_{};
  bool ended_ = false;
};

}  // namespace platform
