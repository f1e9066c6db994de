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
  tones_.push_back(RecordedTone{hz, centiseconds, clock_.now()});
  clock_.advance(centiseconds);
}

}  // namespace platform
