// `modara find` as a whole process, started and waited for as a shell would: over the
// shipped catalogues; over 100,000 scales beside the shipped chords; and over 100,000
// scales and 100,000 chords. Its answer goes to /dev/null; the counters say how many lines
// it was.
//
// The large catalogues hold varied degree lists: the root, then three to seven further
// degrees of the first octave and a half in rising order, from a fixed pseudo-random
// sequence, with names and tags. "C E G" is about the busiest question there is: a triad
// lies in many of them in several keys. Over the large catalogues `--all` lists every scale
// found, the whole answer rather than the first twelve.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_run.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargeCatalogue = 100000;

// Runs the program with `args`, its output into `output`; returns its exit code.
int run_program(const std::vector<std::string>& args, const std::string& output) {
  const std::optional<bench_support::ProgramEnd> end = bench_support::run_to_end(MODARA_BINARY, args, output);
  if (!end) throw std::runtime_error("cannot start " MODARA_BINARY);
  return end->exit_code;
}

std::size_t lines_of(const std::string& file) {
  std::ifstream in(file);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

void find_in(benchmark::State& state, const std::string& data_dir, const std::vector<std::string>& notes,
             bool all = false) {
  std::vector<std::string> args = {"find"};
  args.insert(args.end(), notes.begin(), notes.end());
  args.insert(args.end(), {"--data", data_dir});
  if (all) args.emplace_back("--all");
  const testing_support::TempFolder scratch("modara-bench-find");
  const std::string answer = scratch.path("answer.txt");
  for (auto _ : state) {
    if (run_program(args, "/dev/null") != 0) state.SkipWithError("modara find failed");
  }
  run_program(args, answer);
  state.counters["answer lines"] = static_cast<double>(lines_of(answer));
}

// A folder with a scales.dat of `scales` varied items, and a chords.dat of `chords` (the
// shipped one for none).
class LargeCatalogues {
 public:
  LargeCatalogues(int scales, int chords) {
    write("scales.dat", "Scale", scales, 1);
    if (chords > 0) {
      write("chords.dat", "Chord", chords, 2);
    } else {
      fs::copy_file(fs::path(MODARA_DATA_DIR) / "chords.dat", folder_.path("chords.dat"));
    }
  }
  std::string dir() const { return folder_.dir().string(); }

 private:
  void write(const std::string& file, const std::string& stem, int items, std::uint32_t seed) const {
    static constexpr std::array<int, 18> kDegrees = {-2, 2, -3, 3, 4, -5, 5, -6, 6, -7, 7, 8, -9, 9, -10, 10, 11, -12};
    std::uint32_t random = seed;
    auto next = [&random] {
      random = random * 1664525U + 1013904223U;
      return random >> 8;
    };
    std::ofstream out(folder_.path(file), std::ios::binary);
    for (int i = 0; i < items; ++i) {
      const std::size_t wanted = 3 + next() % 5;
      std::string degrees = "1";
      std::size_t taken = 0;
      for (std::size_t d = 0; d < kDegrees.size() && taken < wanted; ++d) {
        if (next() % (kDegrees.size() - d) < wanted - taken) {
          degrees += "," + std::to_string(kDegrees[d]);
          ++taken;
        }
      }
      const std::string name = stem + " " + std::to_string(i);
      out << "scale(\"" << name << "\",[" << degrees << "])\nstr(\"" << name << "\",\"t" << i % 1000 << "\")\n";
    }
  }

  testing_support::TempFolder folder_{"modara-bench-find"};
};

void BM_FindShipped(benchmark::State& state) { find_in(state, MODARA_DATA_DIR, {"C", "E", "G", "Bb"}); }
BENCHMARK(BM_FindShipped)->Unit(benchmark::kMillisecond);

void BM_FindShippedTriad(benchmark::State& state) { find_in(state, MODARA_DATA_DIR, {"E", "G", "C"}); }
BENCHMARK(BM_FindShippedTriad)->Unit(benchmark::kMillisecond);

void BM_FindLargeScalesTriad(benchmark::State& state) {
  const LargeCatalogues catalogues(kLargeCatalogue, 0);
  find_in(state, catalogues.dir(), {"C", "E", "G"}, true);
}
BENCHMARK(BM_FindLargeScalesTriad)->Unit(benchmark::kMillisecond);

void BM_FindLargeBothTriad(benchmark::State& state) {
  const LargeCatalogues catalogues(kLargeCatalogue, kLargeCatalogue);
  find_in(state, catalogues.dir(), {"C", "E", "G"}, true);
}
BENCHMARK(BM_FindLargeBothTriad)->Unit(benchmark::kMillisecond);

void BM_FindLargeBothSeventh(benchmark::State& state) {
  const LargeCatalogues catalogues(kLargeCatalogue, kLargeCatalogue);
  find_in(state, catalogues.dir(), {"C", "E", "G", "Bb"}, true);
}
BENCHMARK(BM_FindLargeBothSeventh)->Unit(benchmark::kMillisecond);

}  // namespace
