/*
 * Lets a test script a session ahead of time: keys and checks go into one keyboard queue, and
 * run() then plays that queue through the application. A check therefore sees the state at its
 * place among the keys, not the state when it was queued. The platform outlives the application,
 * so the screen can still be read after run(); before it there is none to read.
 */
#pragma once
// A whole program session on the headless devices, in a temporary working folder that
// holds the catalogue files a test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modara/application.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace modara::testing {

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;

class Session : public ::testing::Test {
 public:
  Session() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep tests that run in parallel out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("modara-session-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The program finds its files relative to the current folder, so that is switched for the
    // test; the destructor switches back before it deletes the folder.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~Session() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  void write_file(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  std::string read_file(const std::string& name) const {
    // A missing file also reads as an empty string; file_exists() tells the two apart.
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool file_exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  // Keys.
  void key(std::uint8_t code) { dev.keyboard.push_code(code); }
  void keys(std::initializer_list<std::uint8_t> codes) {
    for (std::uint8_t c : codes) key(c);
  }
  void down(int times = 1) {
    for (int i = 0; i < times; ++i) dev.keyboard.push_extended(kDown);
  }
  void check(std::function<void()> f) { dev.keyboard.push_check(std::move(f)); }

  // Runs the program with `args` on its command tail; returns its exit code.
  int run(std::vector<std::string> args = {}) {
    platform = std::make_unique<platform::Platform>(dev.devices(), std::move(args));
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
  std::filesystem::path dir_;
  std::filesystem::path previous_;
};

}  // namespace modara::testing
