/*
 * Turns timed input bytes into key codes, with read_code and wait_for both collecting through
 * receive, and settle ending a pending sequence once 25 ms have passed since the last bytes
 * arrived.
 */
#include "platform/terminal/key_input.h"

namespace platform {

std::optional<std::uint8_t> KeyInput::read_code() {
  while (true) {
    settle(source_.now());
    if (std::optional<std::uint8_t> code = decoder_.next()) return code;
    if (ended_) return std::nullopt;
    std::optional<KeyTime> until;
    if (decoder_.waiting()) until = last_arrival_ + kSequenceWait;
    receive(until);
  }
}

void KeyInput::wait_for(KeyTime duration) {
  const KeyTime until = source_.now() + duration;
  while (!ended_ && source_.now() < until) receive(until);
  if (ended_) source_.rest_until(until);
}

void KeyInput::receive(std::optional<KeyTime> until) {
  std::optional<std::string> bytes = source_.wait_for_bytes(until);
  if (!bytes) {
    ended_ = true;
    decoder_.timeout();  // a sequence cut off by the end is whatever it was so far
    return;
  }
  if (bytes->empty()) return;
  const KeyTime at = source_.now();
  // Runs before feed and before last_arrival_ changes; otherwise an Esc from 100 ms ago would
  // still be open when this burst is decoded.
  settle(at);
  decoder_.feed(*bytes);
  last_arrival_ = at;
}

void KeyInput::settle(KeyTime now) {
  if (decoder_.waiting() && now - last_arrival_ >= kSequenceWait) decoder_.timeout();
}

}  // namespace platform
