// What the terminal backend costs: the bytes one highlight move in a 12-line menu sends,
// against repainting the two changed lines whole (the move must stay within twice that),
// and the time from taking a terminal over to its first complete frame, on a pty.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_renderer.h"

namespace {

using platform::Cell;
using platform::CursorShape;
using platform::ScreenBuffer;

constexpr int kMenuTop = 3, kMenuLeft = 2, kMenuLines = 12, kMenuWidth = 20;
constexpr CursorShape kHiddenCursor{32, 0};

// A shaded backdrop with a framed-looking 12-line menu, its highlight on `highlight`.
ScreenBuffer menu_screen(int highlight) {
  ScreenBuffer screen;
  screen.fill(Cell{176, 0x13});
  for (int line = 0; line < kMenuLines; ++line) {
    std::string item = " Entry " + std::to_string(line + 1);
    item.resize(kMenuWidth, ' ');
    for (int c = 0; c < kMenuWidth; ++c) {
      screen.at(kMenuTop + line, kMenuLeft + c) =
          Cell{static_cast<std::uint8_t>(item[static_cast<std::size_t>(c)]), static_cast<std::uint8_t>(line == highlight ? 0x71 : 0x1E)};
    }
  }
  return screen;
}

// Bytes to repaint rows `a` and `b` of `screen` whole, as the renderer sends them when the
// terminal's copy of those rows is unknown.
std::size_t two_line_repaint_bytes(const ScreenBuffer& screen, int a, int b) {
  platform::TerminalRenderer renderer(platform::ColourDepth::Indexed256, true, {25, 80});
  ScreenBuffer unknown = screen;
  for (int row : {a, b}) {
    for (int c = 0; c < screen.cols(); ++c) unknown.at(row, c) = Cell{0, 0};
  }
  renderer.render(unknown, {}, kHiddenCursor);
  return renderer.render(screen, {}, kHiddenCursor).size();
}

// Bytes of the first highlight move after a complete frame. (Later moves back and forth
// can be cheaper still: the colours left from the previous move may fit the next line.)
std::size_t highlight_move_bytes(const ScreenBuffer& before, const ScreenBuffer& after) {
  platform::TerminalRenderer renderer(platform::ColourDepth::Indexed256, true, {25, 80});
  renderer.render(before, {}, kHiddenCursor);
  return renderer.render(after, {}, kHiddenCursor).size();
}

void BM_HighlightMove(benchmark::State& state) {
  platform::TerminalRenderer renderer(platform::ColourDepth::Indexed256, true, {25, 80});
  const ScreenBuffer frames[2] = {menu_screen(4), menu_screen(5)};
  renderer.render(frames[0], {}, kHiddenCursor);
  int next = 1;
  for (auto _ : state) {
    std::string out = renderer.render(frames[next], {}, kHiddenCursor);
    benchmark::DoNotOptimize(out);
    next = 1 - next;
  }
  std::size_t move = highlight_move_bytes(frames[0], frames[1]);
  std::size_t two_lines = two_line_repaint_bytes(frames[1], kMenuTop + 4, kMenuTop + 5);
  state.counters["move_bytes"] = static_cast<double>(move);
  state.counters["two_lines_bytes"] = static_cast<double>(two_lines);
  state.counters["move_over_two_lines"] = static_cast<double>(move) / static_cast<double>(two_lines);
}
BENCHMARK(BM_HighlightMove);

// A pseudo-terminal whose other end is read empty as fast as it fills, like a terminal
// emulator would.
class DrainedPty {
 public:
  DrainedPty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    winsize size{25, 80, 0, 0};
    ::ioctl(master_, TIOCSWINSZ, &size);
    reader_ = std::thread([this] {
      char buffer[4096];
      while (!stop_.load()) {
        pollfd in{master_, POLLIN, 0};
        if (::poll(&in, 1, 10) > 0 && ::read(master_, buffer, sizeof buffer) <= 0) return;
      }
    });
  }
  ~DrainedPty() {
    stop_.store(true);
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  int slave() const { return slave_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

void BM_StartupToFirstFrame(benchmark::State& state) {
  DrainedPty pty;
  if (pty.slave() < 0) {
    state.SkipWithError("no pseudo-terminal available");
    return;
  }
  ::setenv("TERM", "xterm-256color", 1);
  const ScreenBuffer screen = menu_screen(0);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    platform::Terminal terminal(pty.slave(), pty.slave());
    terminal.present(screen, {}, {});
    ::tcdrain(pty.slave());
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(elapsed.count());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
