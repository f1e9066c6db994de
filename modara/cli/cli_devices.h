#pragma once
// The display and keyboard of a platform that only sounds notes: the subcommands have no
// screen of their own and read no keys.
#include "platform/devices.h"

namespace modara {

class NoDisplay : public platform::Display {
 public:
  void present(const platform::ScreenBuffer&, platform::Position, platform::CursorShape) override {}
};

class NoKeyboard : public platform::Keyboard {
 public:
  std::optional<std::uint8_t> read_code() override { return std::nullopt; }
};

}  // namespace modara
