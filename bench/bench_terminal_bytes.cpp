// The bytes the real program sends to an xterm-256color terminal (a pseudo-terminal of
// 80x25), each beside the same figure for a bare ncurses program built here (a boxed
// 8-line menu on a shaded backdrop, in the same colours): a highlight move in the main
// menu and in an item menu (whose moves also write a tag into the status line), a full
// repaint, and the exit.
#include <benchmark/benchmark.h>

#include <csignal>
#include <string>
#include <vector>

#include "catalogue_file.h"
#include "pty_program.h"

namespace {

using namespace std::chrono_literals;
using bench_support::CatalogueFolder;
using bench_support::PtyProgram;

// The cursor keys as the terminal sends them: in its normal mode to the program, in its
// keypad mode (which ncurses switches on) to the ncurses program.
struct CursorKeys {
  std::string down, up;
};
const CursorKeys kNormalKeys{"\x1b[B", "\x1b[A"};
const CursorKeys kKeypadKeys{"\x1bOB", "\x1bOA"};
const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kCtrlL = "\x0c";

// Types `keys` and reads the output until nothing new has come for a while.
std::size_t bytes_for(PtyProgram& program, const std::string& keys) {
  const std::size_t before = program.output_bytes();
  program.type(keys, 80ms);
  while (program.wait_for("\x1b", 80ms)) {
  }
  return program.output_bytes() - before;
}

// The mean bytes of `count` moves down and as many back up.
double move_bytes(PtyProgram& program, int count, const CursorKeys& keys) {
  std::size_t total = 0;
  for (const std::string& key : {keys.down, keys.up}) {
    for (int i = 0; i < count; ++i) total += bytes_for(program, key);
  }
  return static_cast<double>(total) / (2.0 * count);
}

std::size_t exit_bytes(PtyProgram& program) {
  const std::size_t before = program.output_bytes();
  program.type(kEsc);
  program.wait_end();
  return program.output_bytes() - before;
}

struct Figures {
  double main_move = 0;
  double item_move = 0;
  double repaint = 0;
  double exit = 0;
};

std::optional<Figures> ours(const std::string& dir) {
  Figures f;
  PtyProgram program(MODARA_BINARY, {"-q"}, dir);
  if (!program.started() || !program.wait_for("Press Esc to exit")) return std::nullopt;
  bytes_for(program, "");
  f.main_move = move_bytes(program, 7, kNormalKeys);
  // A repaint of everything: the program repaints whole when it is continued.
  const std::size_t before = program.output_bytes();
  program.signal(SIGCONT);
  bytes_for(program, "");
  f.repaint = static_cast<double>(program.output_bytes() - before);
  bytes_for(program, kEnter);
  bytes_for(program, kEnter);
  f.item_move = move_bytes(program, 7, kNormalKeys);
  bytes_for(program, kEsc);
  bytes_for(program, kEsc);
  f.exit = static_cast<double>(exit_bytes(program));
  return f;
}

std::optional<Figures> ncurses_peer(const std::string& dir) {
  Figures f;
  for (const char* mode : {"main", "items"}) {
    PtyProgram program(MODARA_NCURSES_PEER, {mode}, dir);
    if (!program.started() || !program.wait_for("Press Esc to exit")) return std::nullopt;
    bytes_for(program, "");
    const double moves = move_bytes(program, 7, kKeypadKeys);
    if (std::string(mode) == "main") {
      f.main_move = moves;
      f.repaint = static_cast<double>(bytes_for(program, kCtrlL));
      f.exit = static_cast<double>(exit_bytes(program));
    } else {
      f.item_move = moves;
      exit_bytes(program);
    }
  }
  return f;
}

void BM_BytesBesideNcurses(benchmark::State& state) {
  CatalogueFolder folder(0, MODARA_DATA_DIR);
  for (auto _ : state) {
    const std::optional<Figures> program = ours(folder.dir().string());
    const std::optional<Figures> peer = ncurses_peer(folder.dir().string());
    if (!program || !peer) {
      state.SkipWithError("a program showed no first frame");
      return;
    }
    auto report = [&](const char* name, double mine, double theirs) {
      state.counters[std::string(name) + "_bytes"] = mine;
      state.counters[std::string(name) + "_ncurses"] = theirs;
      state.counters[std::string(name) + "_ratio"] = mine / theirs;
    };
    report("main_move", program->main_move, peer->main_move);
    report("item_move", program->item_move, peer->item_move);
    report("repaint", program->repaint, peer->repaint);
    report("exit", program->exit, peer->exit);
  }
}
BENCHMARK(BM_BytesBesideNcurses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
