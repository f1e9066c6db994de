/*
 * Replaces screen, keyboard, speaker and clock so that time moves only when something waits. Tones
 * spend their length through the clock's wait, and a timed keyboard hooks into that same wait to
 * take in bytes that fall due meanwhile.
 */
#include "tests/support/headless.h"

namespace platform {

void HeadlessDisplay::present(const ScreenBuffer& screen, Position cursor, CursorShape shape) {
  ++frames_;
  last_ = screen;
  cursor_ = cursor;
  cursor_shape_ = shape;
}

std::optional<std::uint8_t> ScriptedKeyboard::read_code() {
  while (!codes_.empty()) {
    // The step leaves the queue before its check runs, so the check sees only what is still to
    // come and may push more.
    Step step = std::move(codes_.front());
    codes_.pop_front();
    if (!step.check) return step.code;
    step.check();
  }
  return std::nullopt;
}

void ScriptedKeyboard::push_check(std::function<void()> check) { codes_.push_back(Step{0, std::move(check)}); }

void ScriptedKeyboard::push_text(std::string_view text) {
  for (char c : text) push_char(c);
}

void ScriptedKeyboard::push_code(std::uint8_t code) { codes_.push_back(Step{code, {}}); }

void ScriptedKeyboard::push_extended(std::uint8_t scan) {
  push_code(0);
  push_code(scan);
}

void RecordingSpeaker::tone(int hz, int centiseconds) {
  // The start time is noted before the wait, which moves the clock past the tone.
  tones_.push_back(RecordedTone{hz, centiseconds, clock_.now()});
  clock_.wait(Centiseconds(centiseconds));
}

void VirtualClock::wait(KeyTime duration) {
  if (waiter_) {
    // The waiter has to move the clock itself; adding the duration here too would count it twice.
    waiter_(duration);
  } else {
    elapsed_ += duration;
  }
}

TimedKeyboard::TimedKeyboard(VirtualClock& clock) : clock_(clock), input_(*this, KeyDecoder()) {
  clock_.set_waiter([this](KeyTime duration) { input_.wait_for(duration); });
}

std::optional<std::string> TimedKeyboard::wait_for_bytes(std::optional<KeyTime> until) {
  // What has arrived by now is taken in at once, as one read.
  std::string arrived;
  while (!bursts_.empty() && bursts_.front().at <= clock_.elapsed()) {
    arrived += bursts_.front().bytes;
    bursts_.pop_front();
  }
  if (!arrived.empty()) return arrived;
  if (bursts_.empty() && !until) return std::nullopt;
  // With no bursts left, `until` is set, or the line above would have returned. An empty string
  // means time ran out: a burst at 30 with `until` 20 stops the clock at 20, but with `until` 30
  // the burst is delivered.
  if (bursts_.empty() || (until && *until < bursts_.front().at)) {
    clock_.advance_to(*until);
    return std::string();
  }
  clock_.advance_to(bursts_.front().at);
  arrived = std::move(bursts_.front().bytes);
  bursts_.pop_front();
  return arrived;
}

}  // namespace platform
