// The real program measured from outside, on a pseudo-terminal with TERM=xterm-256color:
// the time from starting it to its first complete frame, the bytes the terminal gets
// beside a bare ncurses program's, and the peak memory (resident set) of a session that
// browses every option and of one whose catalogue holds 1,000,000 items. The catalogue store's own share is measured with a probe that only loads.
#include <benchmark/benchmark.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogue_file.h"
#include "program_run.h"
#include "pty_program.h"

namespace {

using namespace std::chrono_literals;
using bench_support::CatalogueFolder;
using bench_support::PtyProgram;

const std::string kDown = "\x1b[B";
const std::string kEnd = "\x1b[F";
const std::string kPgUp = "\x1b[5~";
const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
// The bottom line of the first frame (the ncurses program's too).
constexpr const char* kStatusText = "Press Esc to exit";
constexpr int kLargeCatalogueItems = 1000000;

// Types `keys`, then reads the output until the program has shown nothing new for a
// while: it has handled them and waits for the next key. After an Esc the pause is what
// makes it an Esc rather than the start of a key sequence.
void type_and_settle(PtyProgram& program, const std::string& keys) {
  program.type(keys, 60ms);
  while (program.wait_for("\x1b", 60ms)) {
  }
}

// Whether the program has started and shown its first frame; the benchmark is skipped if not.
bool shows_first_frame(PtyProgram& program, benchmark::State& state) {
  if (program.started() && program.wait_for(kStatusText)) return true;
  state.SkipWithError("the program showed no first frame");
  return false;
}

// Ends the benchmark unless the session ended with exit code 0, and gives its end.
std::optional<bench_support::ProgramEnd> ended_well(PtyProgram& program, benchmark::State& state) {
  std::optional<bench_support::ProgramEnd> end = program.wait_end();
  if (end && end->exit_code == 0) return end;
  state.SkipWithError("the session did not end with exit code 0");
  return std::nullopt;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  CatalogueFolder folder(0, MODARA_DATA_DIR);
  for (auto _ : state) {
    PtyProgram program(MODARA_BINARY, {"-q"}, folder.dir().string());
    if (!shows_first_frame(program, state)) return;
    const std::chrono::duration<double> elapsed = bench_support::Clock::now() - program.start_time();
    state.SetIterationTime(elapsed.count());
    program.type(kEsc);
    program.wait_end();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The bytes a terminal gets, each beside the same figure for a bare ncurses program built
// by the benchmark (a boxed 8-line menu on a shaded backdrop, in the same colours): a
// highlight move in the main menu and in an item menu (whose moves also write a tag into
// the status line), a full repaint, and the exit.

// The cursor keys as the terminal sends them: in its normal mode to the program, in its
// keypad mode (which ncurses switches on) to the ncurses program.
struct CursorKeys {
  std::string down, up;
};
const CursorKeys kNormalKeys{kDown, "\x1b[A"};
const CursorKeys kKeypadKeys{"\x1bOB", "\x1bOA"};
const std::string kCtrlL = "\x0c";

std::size_t bytes_for(PtyProgram& program, const std::string& keys) {
  const std::size_t before = program.output_bytes();
  type_and_settle(program, keys);
  return program.output_bytes() - before;
}

// The mean bytes of `count` moves down and as many back up, within a page.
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

struct ByteFigures {
  double main_move = 0;
  double item_move = 0;
  double repaint = 0;
  double exit = 0;
};

std::optional<ByteFigures> program_bytes(const std::string& dir) {
  ByteFigures f;
  PtyProgram program(MODARA_BINARY, {"-q"}, dir);
  if (!program.started() || !program.wait_for(kStatusText)) return std::nullopt;
  type_and_settle(program, "");
  f.main_move = move_bytes(program, 7, kNormalKeys);
  // A repaint of everything: the program repaints whole when it is continued.
  const std::size_t before = program.output_bytes();
  program.signal(SIGCONT);
  type_and_settle(program, "");
  f.repaint = static_cast<double>(program.output_bytes() - before);
  // The item menu of "Scales", in the key of C.
  type_and_settle(program, kEnter);
  type_and_settle(program, kEnter);
  f.item_move = move_bytes(program, 7, kNormalKeys);
  type_and_settle(program, kEsc);
  type_and_settle(program, kEsc);
  f.exit = static_cast<double>(exit_bytes(program));
  return f;
}

// The ncurses program: its main menu, then (with "items") the first scales with their tags.
std::optional<ByteFigures> ncurses_bytes(const std::string& dir) {
  ByteFigures f;
  for (const std::string mode : {"main", "items"}) {
    PtyProgram program(MODARA_NCURSES_PEER, {mode}, dir);
    if (!program.started() || !program.wait_for(kStatusText)) return std::nullopt;
    type_and_settle(program, "");
    const double moves = move_bytes(program, 7, kKeypadKeys);
    if (mode == "main") {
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

void BM_TerminalBytesBesideNcurses(benchmark::State& state) {
  CatalogueFolder folder(0, MODARA_DATA_DIR);
  for (auto _ : state) {
    const std::optional<ByteFigures> ours = program_bytes(folder.dir().string());
    const std::optional<ByteFigures> peer = ncurses_bytes(folder.dir().string());
    if (!ours || !peer) {
      state.SkipWithError("a program showed no first frame");
      return;
    }
    auto report = [&](const std::string& name, double mine, double theirs) {
      state.counters[name + "_bytes"] = mine;
      state.counters[name + "_ncurses"] = theirs;
      state.counters[name + "_ratio"] = mine / theirs;
    };
    report("main_move", ours->main_move, peer->main_move);
    report("item_move", ours->item_move, peer->item_move);
    report("repaint", ours->repaint, peer->repaint);
    report("exit", ours->exit, peer->exit);
  }
}
BENCHMARK(BM_TerminalBytesBesideNcurses)->Iterations(1)->Unit(benchmark::kMillisecond);

void report_peak(benchmark::State& state, long peak_kib) {
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
}

// Every option in turn: its first menu's first entry, then in its second menu the first
// entry, End and the last, PgUp and that one, then Esc twice back to the main menu.
void BM_PeakMemoryBrowsingEveryOption(benchmark::State& state) {
  CatalogueFolder folder(0, MODARA_DATA_DIR);
  for (auto _ : state) {
    PtyProgram program(MODARA_BINARY, {"-q"}, folder.dir().string());
    if (!shows_first_frame(program, state)) return;
    for (int option = 1; option <= 8; ++option) {
      if (option > 1) type_and_settle(program, kDown);
      for (const std::string& keys : {kEnter, kEnter, kEnter, kEnd + kEnter, kPgUp + kEnter, kEsc, kEsc}) {
        type_and_settle(program, keys);
      }
    }
    program.type(kEsc);
    const std::optional<bench_support::ProgramEnd> end = ended_well(program, state);
    if (!end) return;
    // Each option has written its three displays to its print file.
    for (const char* print_file : {"scales.prt", "chords.prt", "riffs.prt", "songs.prt"}) {
      if (std::filesystem::file_size(folder.dir() / print_file) == 0) {
        state.SkipWithError("an option showed nothing");
        return;
      }
    }
    report_peak(state, end->peak_rss_kib);
  }
}
BENCHMARK(BM_PeakMemoryBrowsingEveryOption)->Iterations(1)->Unit(benchmark::kMillisecond);

// Option 1 on a catalogue of 1,000,000 items: key C, then End in the item menu and the
// last item, then Esc out.
void BM_PeakMemoryLargeCatalogueSession(benchmark::State& state) {
  CatalogueFolder folder(kLargeCatalogueItems);
  for (auto _ : state) {
    PtyProgram program(MODARA_BINARY, {"-q"}, folder.dir().string());
    if (!shows_first_frame(program, state)) return;
    for (const std::string& keys : {kEnter, kEnter, kEnd + kEnter, kEsc, kEsc, kEsc}) type_and_settle(program, keys);
    const std::optional<bench_support::ProgramEnd> end = ended_well(program, state);
    if (!end) return;
    report_peak(state, end->peak_rss_kib);
  }
}
BENCHMARK(BM_PeakMemoryLargeCatalogueSession)->Iterations(1)->Unit(benchmark::kMillisecond);

// The peak resident memory of the probe, loading `file` (or nothing), in KiB.
std::optional<long> probe_peak_kib(const std::string& file) {
  std::vector<std::string> args;
  if (!file.empty()) args.push_back(file);
  const std::optional<bench_support::ProgramEnd> end = bench_support::run_to_end(MODARA_MEMORY_PROBE, args, "/dev/null");
  if (!end || end->exit_code != 0) return std::nullopt;
  return end->peak_rss_kib;
}

// The catalogue store alone: its peak beyond the same program loading nothing, per fact
// (two facts an item: its scale and its tag).
void BM_CatalogueStoreMemory(benchmark::State& state) {
  CatalogueFolder folder(kLargeCatalogueItems);
  for (auto _ : state) {
    const std::optional<long> baseline = probe_peak_kib("");
    const std::optional<long> loaded = probe_peak_kib(folder.scales());
    if (!baseline || !loaded) {
      state.SkipWithError("the memory probe failed");
      return;
    }
    const double facts = 2.0 * kLargeCatalogueItems;
    report_peak(state, *loaded);
    state.counters["baseline_MiB"] = static_cast<double>(*baseline) / 1024.0;
    state.counters["bytes_per_fact"] = static_cast<double>(*loaded - *baseline) * 1024.0 / facts;
  }
}
BENCHMARK(BM_CatalogueStoreMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
