// Loading speed of the fact-file loader on a catalogue-sized file of `scale` facts.
//
// Each load fills a few MB of fresh memory: emptying the store hands the memory back to the
// system, so the next load pays its page faults again, as a real option does. To see the
// parsing alone with memory that stays mapped, run with
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=33554432
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/facts/fact_loader.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = std::size_t{1} << 20;

platform::FactSection catalogue_section() {
  const platform::Type text = platform::Type::string();
  return platform::FactSection(
      "catalogue", {{"scale", {text, platform::Type::list_of(platform::Type::integer())}},
                    {"str", {text, text}}, {"cmdmnu", {text, text}}, {"tit", {text}},
                    {"topline", {text}}, {"batchfile", {text}}});
}

// About 1 MB of lines such as scale("Name 123",[1,2,-3,4,5,-6,-7,8]), with CR LF ends.
struct CatalogueText {
  std::string text;
  std::size_t lines = 0;
};

CatalogueText make_catalogue_text() {
  static constexpr const char* kDegreeLists[] = {
      "[1,2,-3,4,5,-6,-7,8]", "[1,3,5,8]", "[1, 2,3,-5,6,8,9,-10,12]", "[1,-3,-5,-7]",
      "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]"};
  CatalogueText catalogue;
  while (catalogue.text.size() < kFileBytes) {
    catalogue.text += "scale(\"Name " + std::to_string(catalogue.lines) + "\"," +
                      kDegreeLists[catalogue.lines % std::size(kDegreeLists)] + ")\r\n";
    ++catalogue.lines;
  }
  return catalogue;
}

void report(benchmark::State& state, const CatalogueText& catalogue) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["lines/s"] = benchmark::Counter(
      iterations * static_cast<double>(catalogue.lines), benchmark::Counter::kIsRate);
  state.counters["lines"] = static_cast<double>(catalogue.lines);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(catalogue.text.size()));
}

void BM_LoadCatalogueFile(benchmark::State& state) {
  const CatalogueText catalogue = make_catalogue_text();
  const fs::path dir = fs::temp_directory_path() / "modara_bench_fact_loader";
  fs::create_directories(dir);
  const std::string file = (dir / "scales.dat").string();
  std::ofstream(file, std::ios::binary)
      .write(catalogue.text.data(), static_cast<std::streamsize>(catalogue.text.size()));

  for (auto _ : state) {
    platform::FactSection section = catalogue_section();
    platform::load_fact_file(section, file);
    benchmark::DoNotOptimize(section.size());
    // Emptying the store is not part of loading: it happens when the user leaves an option.
    state.PauseTiming();
    section.clear();
    state.ResumeTiming();
  }
  report(state, catalogue);
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadCatalogueFile)->Unit(benchmark::kMillisecond);

// The same text from memory: the parsing alone, without the file system.
void BM_LoadCatalogueText(benchmark::State& state) {
  const CatalogueText catalogue = make_catalogue_text();
  for (auto _ : state) {
    platform::FactSection section = catalogue_section();
    platform::load_fact_text(section, catalogue.text, "scales.dat");
    benchmark::DoNotOptimize(section.size());
    state.PauseTiming();
    section.clear();
    state.ResumeTiming();
  }
  report(state, catalogue);
}
BENCHMARK(BM_LoadCatalogueText)->Unit(benchmark::kMillisecond);

// What an option costs in all: load the catalogue, then empty the store again.
void BM_LoadAndClearCatalogue(benchmark::State& state) {
  const CatalogueText catalogue = make_catalogue_text();
  for (auto _ : state) {
    platform::FactSection section = catalogue_section();
    platform::load_fact_text(section, catalogue.text, "scales.dat");
    section.clear();
    benchmark::DoNotOptimize(section.size());
  }
  report(state, catalogue);
}
BENCHMARK(BM_LoadAndClearCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
