// What the terminal backend sends for a highlight move in the program's main menu, on
// xterm-256color: the bytes of the move against the bytes of repainting the two changed
// lines whole, and the time to work them out. The frames are the program's own, taken
// from a headless session just before and after a Down.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "modara/screen/application.h"
#include "platform/platform.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_renderer.h"
#include "tests/support/headless.h"

namespace {

using platform::Cell;
using platform::CursorShape;
using platform::ScreenBuffer;

constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kEsc = 27;

struct Frame {
  ScreenBuffer screen;
  platform::Position cursor;
  CursorShape shape;
};

// The main menu as the program shows it with its highlight on "Scales", then on "Chords".
std::vector<Frame> main_menu_frames() {
  platform::HeadlessDevices devices;
  std::vector<Frame> frames;
  const auto take_frame = [&] { frames.push_back(
      {devices.display.last_frame(), devices.display.last_cursor(), devices.display.last_cursor_shape()}); };
  devices.keyboard.push_check(take_frame);
  devices.keyboard.push_extended(kDown);
  devices.keyboard.push_check(take_frame);
  devices.keyboard.push_code(kEsc);
  platform::Platform platform(devices.devices());
  modara::Application(platform).run();
  return frames;
}

platform::TerminalRenderer xterm_renderer() {
  const platform::TerminalCapabilities xterm = platform::capabilities_for("xterm-256color", nullptr);
  return platform::TerminalRenderer(xterm.colours, xterm.cursor_styles, {25, 80}, xterm.stream);
}

// The rows in which two frames differ.
std::vector<int> changed_rows(const ScreenBuffer& a, const ScreenBuffer& b) {
  std::vector<int> rows;
  for (int row = 0; row < a.rows(); ++row) {
    for (int col = 0; col < a.cols(); ++col) {
      if (!(a.at(row, col) == b.at(row, col))) {
        rows.push_back(row);
        break;
      }
    }
  }
  return rows;
}

// Bytes to bring the terminal from `before` to `after`, once it shows `before` whole.
std::size_t update_bytes(const Frame& before, const Frame& after) {
  platform::TerminalRenderer renderer = xterm_renderer();
  renderer.render(before.screen, before.cursor, before.shape);
  return renderer.render(after.screen, after.cursor, after.shape).size();
}

// Bytes to repaint `rows` of `after` whole, as the renderer sends them when the terminal's
// copy of those rows is unknown.
std::size_t repaint_bytes(const Frame& after, const std::vector<int>& rows) {
  Frame unknown = after;
  for (int row : rows) {
    for (int col = 0; col < after.screen.cols(); ++col) unknown.screen.at(row, col) = Cell{0, 0};
  }
  return update_bytes(unknown, after);
}

void BM_HighlightMove(benchmark::State& state) {
  const std::vector<Frame> frames = main_menu_frames();
  if (frames.size() != 2) {
    state.SkipWithError("the session gave no main menu frames");
    return;
  }
  platform::TerminalRenderer renderer = xterm_renderer();
  renderer.render(frames[0].screen, frames[0].cursor, frames[0].shape);
  std::size_t next = 1;
  for (auto _ : state) {
    std::string out = renderer.render(frames[next].screen, frames[next].cursor, frames[next].shape);
    benchmark::DoNotOptimize(out);
    next = 1 - next;
  }
  const std::vector<int> rows = changed_rows(frames[0].screen, frames[1].screen);
  const std::size_t move = update_bytes(frames[0], frames[1]);
  const std::size_t repaint = repaint_bytes(frames[1], rows);
  state.counters["move_bytes"] = static_cast<double>(move);
  state.counters["changed_rows"] = static_cast<double>(rows.size());
  state.counters["repaint_bytes"] = static_cast<double>(repaint);
  state.counters["move_over_repaint"] = static_cast<double>(move) / static_cast<double>(repaint);
}
BENCHMARK(BM_HighlightMove);

}  // namespace
