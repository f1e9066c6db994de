// The real program measured from outside, on a pseudo-terminal with TERM=xterm-256color:
// the time from starting it to its first complete frame, and the peak memory (resident
// set) of a session that browses every option and of one whose catalogue holds 1,000,000
// items. The catalogue store's own share is measured with a probe that only loads.
#include <benchmark/benchmark.h>

#include <algorithm>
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
// The bottom line of the first frame.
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

// Types each of `moves` and gives the most bytes and the mean the program sent for one.
std::pair<std::size_t, double> move_bytes(PtyProgram& program, const std::vector<std::string>& moves) {
  std::size_t most = 0;
  std::size_t total = 0;
  for (const std::string& move : moves) {
    const std::size_t before = program.output_bytes();
    type_and_settle(program, move);
    const std::size_t bytes = program.output_bytes() - before;
    most = std::max(most, bytes);
    total += bytes;
  }
  return {most, static_cast<double>(total) / static_cast<double>(moves.size())};
}

// `count` moves down, then as many back up.
std::vector<std::string> down_and_up(int count) {
  std::vector<std::string> moves(static_cast<std::size_t>(count), kDown);
  moves.insert(moves.end(), static_cast<std::size_t>(count), "\x1b[A");
  return moves;
}

// The bytes the program sends for each highlight move within a page: in the main menu
// down through its eight entries and back up, and in the item menu of "Scales" (whose
// entries are wider) down through its first page and back.
void BM_HighlightMoveOnTerminal(benchmark::State& state) {
  CatalogueFolder folder(0, MODARA_DATA_DIR);
  for (auto _ : state) {
    PtyProgram program(MODARA_BINARY, {"-q"}, folder.dir().string());
    if (!shows_first_frame(program, state)) return;
    type_and_settle(program, "");
    const auto [main_most, main_mean] = move_bytes(program, down_and_up(7));
    type_and_settle(program, kEnter);
    type_and_settle(program, kEnter);
    const auto [item_most, item_mean] = move_bytes(program, down_and_up(11));
    for (int esc = 0; esc < 2; ++esc) type_and_settle(program, kEsc);
    program.type(kEsc);
    if (!ended_well(program, state)) return;
    state.counters["main_menu_move_bytes_max"] = static_cast<double>(main_most);
    state.counters["main_menu_move_bytes_mean"] = main_mean;
    state.counters["item_menu_move_bytes_max"] = static_cast<double>(item_most);
    state.counters["item_menu_move_bytes_mean"] = item_mean;
  }
}
BENCHMARK(BM_HighlightMoveOnTerminal)->Iterations(1)->Unit(benchmark::kMillisecond);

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
