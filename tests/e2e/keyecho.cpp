// A key-echo program for the end-to-end tests: it puts the terminal backend up and shows
// every code the keyboard delivers ("13", "0 72"), so that a test driving it through tmux
// can check what keys from a real terminal arrive as.
//
// Keys: 'q' quits with exit code 0; '!' throws an exception nobody catches; '#' throws a
// run-time error, which is caught here as the program's entry would catch it (exit code 1).
// Input that ends gives exit code 3. Line 0 shows the process id, line 1 a row of glyphs,
// line 2 the sixteen colours; the keys fill the lines from 4 down, newest last.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "platform/terminal/terminal.h"

namespace {

using platform::Cell;
using platform::ScreenBuffer;

constexpr std::uint8_t kScreenAttr = 0x1F;  // white on blue
constexpr int kFirstKeyRow = 4;
constexpr std::size_t kKeyRows = 20;

void put(ScreenBuffer& screen, int row, int col, const std::string& text, std::uint8_t attr = kScreenAttr) {
  for (char c : text) {
    if (col >= screen.cols()) return;
    screen.at(row, col++) = Cell{static_cast<std::uint8_t>(c), attr};
  }
}

void draw_fixed_lines(ScreenBuffer& screen) {
  screen.fill(Cell{' ', kScreenAttr});
  put(screen, 0, 0, "key echo pid " + std::to_string(::getpid()) + " (q quits)");
  std::string glyphs = "glyphs:";
  put(screen, 1, 0, glyphs);
  int col = static_cast<int>(glyphs.size()) + 1;
  for (int b = 1; b < 32; ++b) screen.at(1, col++) = Cell{static_cast<std::uint8_t>(b), kScreenAttr};
  for (int b : {127, 176, 177, 178, 219, 0, 255, 130}) screen.at(1, col++) = Cell{static_cast<std::uint8_t>(b), kScreenAttr};
  put(screen, 2, 0, "colours:");
  for (int colour = 0; colour < 16; ++colour) {
    put(screen, 2, 9 + 2 * colour, "#", static_cast<std::uint8_t>(colour));
    put(screen, 2, 10 + 2 * colour, " ", static_cast<std::uint8_t>(colour << 4 & 0x70));
  }
}

void draw_keys(ScreenBuffer& screen, const std::deque<std::string>& lines) {
  for (std::size_t i = 0; i < kKeyRows; ++i) {
    std::string text = i < lines.size() ? lines[i] : "";
    text.resize(static_cast<std::size_t>(screen.cols()), ' ');
    put(screen, kFirstKeyRow + static_cast<int>(i), 0, text);
  }
}

int run() {
  platform::Terminal terminal;
  ScreenBuffer screen;
  draw_fixed_lines(screen);
  std::deque<std::string> lines;
  int count = 0;
  while (true) {
    draw_keys(screen, lines);
    int cursor_row = kFirstKeyRow + static_cast<int>(std::min(lines.size(), kKeyRows - 1));
    terminal.present(screen, {cursor_row, 0}, {6, 7});
    std::optional<std::uint8_t> code = terminal.read_code();
    if (!code) return 3;
    std::string shown = std::to_string(*code);
    if (*code == 0) {
      std::optional<std::uint8_t> scan = terminal.read_code();
      if (!scan) return 3;
      shown += " " + std::to_string(*scan);
    }
    if (*code == 'q') return 0;
    if (*code == '!') throw std::runtime_error("key echo: an exception nobody catches");
    if (*code == '#') throw platform::RunTimeError(platform::error::kTerminalUnusable, "key echo: a run-time error");
    lines.push_back("key " + std::to_string(++count) + ": " + shown);
    if (lines.size() > kKeyRows) lines.pop_front();
  }
}

}  // namespace

int main() {
  try {
    return run();
  } catch (const platform::RunTimeError& e) {
    // The terminal is already restored: its destructor ran while the error left run().
    std::fprintf(stderr, "run-time error %d: %s\n", e.number(), e.what());
    return 1;
  }
}
