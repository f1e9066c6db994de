#pragma once
// A whole program session on the headless devices, in a temporary working folder that
// holds the catalogue files a test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modara/screen/application.h"
#include "tests/support/headless.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace modara::testing {

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;

class Session : public ::testing::Test {
 public:
  // The program works in its current folder, so the session runs inside its own.
  Session() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.dir()); }
  ~Session() override { std::filesystem::current_path(previous_); }

  void write_file(const std::string& name, const std::string& content) { folder_.write(name, content); }
  std::string read_file(const std::string& name) const { return folder_.read(name); }
  bool file_exists(const std::string& name) const { return std::filesystem::exists(folder_.path(name)); }

  // Keys.
  void key(std::uint8_t code) { dev.keyboard.push_code(code); }
  void keys(std::initializer_list<std::uint8_t> codes) {
    for (std::uint8_t c : codes) key(c);
  }
  void down(int times = 1) {
    for (int i = 0; i < times; ++i) dev.keyboard.push_extended(kDown);
  }
  void check(std::function<void()> f) { dev.keyboard.push_check(std::move(f)); }

  // Runs the program with `args` on its command tail, on a screen of `size`; returns its
  // exit code.
  int run(std::vector<std::string> args = {}, platform::ScreenSize size = {}) {
    platform = std::make_unique<platform::Platform>(dev.devices(), std::move(args), size);
    Application app(*platform);
    return app.run();
  }

  const platform::ScreenBuffer& screen() const { return platform->screen(); }
  std::string text(int row, int col, int len) const { return screen().text(row, col, len); }
  std::vector<int> tone_frequencies() const {
    std::vector<int> hz;
    for (const auto& t : dev.speaker.tones()) hz.push_back(t.hz);
    return hz;
  }

  platform::HeadlessDevices dev;
  std::unique_ptr<platform::Platform> platform;

 private:
  testing_support::TempFolder folder_{"modara-session"};
  std::filesystem::path previous_;
};

}  // namespace modara::testing
