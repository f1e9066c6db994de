// The ear trainer on the headless devices: a question sounds through the speaker and again
// on R, an answer gets its box, and a history that cannot be written is told once.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "modara/quiz/quiz_program.h"
#include "platform/platform.h"
#include "tests/support/headless.h"
#include "temp_folder.h"

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;

class QuizSession : public ::testing::Test {
 protected:
  bool shows(std::string_view text) const {
    const platform::ScreenBuffer& screen = platform->screen();
    for (int row = 0; row < 25; ++row) {
      if (screen.text(row, 0, 80).find(text) != std::string::npos) return true;
    }
    return false;
  }
  void check(std::function<void()> f) { dev.keyboard.push_check(std::move(f)); }

  testing_support::TempFolder folder{"modara-quiz-session"};
  platform::HeadlessDevices dev;
  std::unique_ptr<platform::Platform> platform;
};

TEST_F(QuizSession, PlaysAsksAndSaysOnceThatTheHistoryIsNotKept) {
  // A file where the history's folder would have to be.
  folder.write("blocked", "");
  setenv("XDG_DATA_HOME", folder.path("blocked").c_str(), 1);
  modara::quiz::QuizSettings settings;
  settings.seed = 3;

  auto tones = [this] { return dev.speaker.tones().size(); };
  dev.keyboard.push_code(kEnter);  // Intervals
  dev.keyboard.push_code(kEnter);  // Common
  check([&] {
    EXPECT_TRUE(shows("Which interval is it?"));
    EXPECT_EQ(tones(), 2u) << "the root and the interval's note";
  });
  dev.keyboard.push_char('r');
  check([&] { EXPECT_EQ(tones(), 4u) << "R plays the question again"; });
  dev.keyboard.push_code(kEnter);  // the answer menu
  dev.keyboard.push_code(kEnter);  // its first answer
  check([&] { EXPECT_TRUE(shows(" Right ") || shows(" Wrong ")); });
  dev.keyboard.push_char('x');
  check([&] {
    EXPECT_TRUE(shows(" History not kept "));
    EXPECT_TRUE(shows("Not a directory"));
  });
  dev.keyboard.push_char('x');
  check([&] { EXPECT_TRUE(shows("Score 0 of 1") || shows("Score 1 of 1")); });
  dev.keyboard.push_code(kEnter);
  dev.keyboard.push_code(kEnter);
  dev.keyboard.push_char('x');
  check([&] {
    EXPECT_FALSE(shows(" History not kept ")) << "told a second time";
    EXPECT_TRUE(shows("Which interval is it?"));
  });
  dev.keyboard.push_code(kEsc);
  dev.keyboard.push_code(kEsc);

  platform = std::make_unique<platform::Platform>(dev.devices(), std::vector<std::string>{});
  EXPECT_EQ(modara::quiz::run_quiz(*platform, settings), 0);
  EXPECT_TRUE(dev.keyboard.exhausted());
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
