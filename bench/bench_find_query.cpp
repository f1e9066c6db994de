// One `find` question answered in the process, over the shipped catalogues loaded once: the
// search and ranking of chords and scales, then the spelling of what is shown (every chord,
// the first twelve scales). The triad runs twice: /0 the search and ranking alone, /1 with
// the spelling. Beside it, the whole subcommand in the process, catalogues read
// from disk each time, for what the loading adds.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "modara/catalogue/catalogue.h"
#include "modara/catalogue/item_kind.h"
#include "modara/cli/cli.h"
#include "modara/cli/cli_args.h"
#include "modara/theory/finder.h"
#include "modara/theory/spelling.h"

namespace {

std::string shipped(modara::ItemKind kind) {
  return std::string(MODARA_DATA_DIR) + "/" + std::string(modara::catalogue_file(kind));
}

// Spells one answer's notes into `out`, as the subcommand writes them.
std::size_t spell_answer(const modara::ItemView& item, int pitch, modara::Intervals& scratch, std::string& out) {
  const modara::ItemSpelling spelling(item);
  const modara::SpelledNote root = modara::plainest_root(spelling, modara::key_of_pitch(pitch));
  spelling.intervals(root, scratch);
  out.clear();
  for (const auto& interval : scratch) {
    if (interval) modara::append_note_text(out, modara::note_above(root, *interval));
  }
  return out.size();
}

void find_query(benchmark::State& state, const std::vector<std::string>& notes, bool spelled = true) {
  modara::Catalogue chords;
  modara::Catalogue scales;
  chords.load(shipped(modara::ItemKind::Chord));
  scales.load(shipped(modara::ItemKind::Scale));
  const std::vector<modara::ItemView> chord_items = chords.items(modara::ItemKind::Chord);
  const std::vector<modara::ItemView> scale_items = scales.items(modara::ItemKind::Scale);
  modara::Intervals scratch;
  std::string text;
  std::size_t answers = 0;
  for (auto _ : state) {
    modara::PitchSet set = 0;
    int bass = -1;
    for (const std::string& note : notes) {
      const int pitch = modara::pitch_class(*modara::parse_note(note));
      if (bass < 0) bass = pitch;
      set = static_cast<modara::PitchSet>(set | (1U << pitch));
    }
    const std::vector<modara::Found> found_chords = modara::chords_of(chord_items, set, bass);
    const std::vector<modara::Found> found_scales = modara::scales_holding(scale_items, set, bass);
    std::size_t written = 0;
    if (!spelled) continue;
    for (const modara::Found& f : found_chords) written += spell_answer(chord_items[f.item], f.root, scratch, text);
    for (std::size_t i = 0; i < found_scales.size() && i < modara::kDefaultScaleLimit; ++i) {
      written += spell_answer(scale_items[found_scales[i].item], found_scales[i].root, scratch, text);
    }
    answers = found_chords.size() + found_scales.size();
    benchmark::DoNotOptimize(written);
  }
  state.counters["answers found"] = static_cast<double>(answers);
}

void BM_FindQueryTriad(benchmark::State& state) { find_query(state, {"E", "G", "C"}, state.range(0) != 0); }
BENCHMARK(BM_FindQueryTriad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FindQuerySeventh(benchmark::State& state) { find_query(state, {"C", "E", "G", "Bb"}); }
BENCHMARK(BM_FindQuerySeventh)->Unit(benchmark::kMicrosecond);

void BM_FindQueryDiminished(benchmark::State& state) { find_query(state, {"Eb", "Gb", "A", "C"}); }
BENCHMARK(BM_FindQueryDiminished)->Unit(benchmark::kMicrosecond);

// The subcommand itself, run in the process: reading both catalogues included.
void BM_FindSubcommandInProcess(benchmark::State& state) {
  const std::vector<std::string> args = {"find", "E", "G", "C", "--data", MODARA_DATA_DIR};
  std::ostringstream out;
  std::ostringstream err;
  modara::CliContext context{out, err, false, nullptr, {}};
  for (auto _ : state) {
    out.str("");
    if (modara::run_cli(args, context) != 0) state.SkipWithError("find failed");
  }
}
BENCHMARK(BM_FindSubcommandInProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
