// A catalogue of 100,000 items with a tag each through the item menu: loading the file,
// opening the menu, and the keys that walk the whole list (End, PgDn, and a letter found
// only at its end).
// Each key is timed together with the Enter that hands the choice back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "catalogue_file.h"
#include "modara/catalogue/catalogue.h"
#include "modara/screen/item_tag.h"
#include "tests/support/headless.h"
#include "platform/platform.h"
#include "ref/longmenu.h"
#include "ref/status.h"
#include "ref/tdoms.h"

namespace {

constexpr int kItems = 100000;
constexpr std::uint8_t kHome = 71, kEnd = 79, kPgDn = 81;

// The program's screen with the item menu's catalogue loaded and its tag hook wired up.
struct MenuBench {
  MenuBench() {
    platform.windows().open(20, 48, 0, "", 24, 0, 1, 80);
    ref::status_line(platform, 48, "Use cursor keys to scroll, Press Esc to exit");
    catalogue.load(folder.scales());
    names = catalogue.item_names();
  }

  std::unique_ptr<ref::Longmenu> menu() {
    return std::make_unique<ref::Longmenu>(
        platform, ref::MenuDefinitions{general, menus},
        [this](int index, const ref::Items& items) { modara::show_item_tag(platform, catalogue, index, items); },
        ref::MenuSpec{1, 44, 12, 31, 30, names, " Choose Scale ", 0});
  }

  // Opens the item menu and takes its first choice, timed; then closes it with Esc, untimed.
  void open_menu(benchmark::State& state) {
    std::unique_ptr<ref::Longmenu> m = menu();
    devices.keyboard.push_char('\r');
    benchmark::DoNotOptimize(m->next());
    state.PauseTiming();
    devices.keyboard.push_char('\x1b');
    m->next();
    state.ResumeTiming();
  }

  // Types `scan` (an extended key) or `letter`, then Enter, and takes the menu's choice.
  std::optional<int> choose(ref::Longmenu& m, std::uint8_t scan, char letter = 0) {
    if (letter != 0) {
      devices.keyboard.push_char(letter);
    } else {
      devices.keyboard.push_extended(scan);
      devices.keyboard.push_char('\r');
    }
    return m.next();
  }

  bench_support::CatalogueFolder folder{kItems};
  platform::HeadlessDevices devices;
  platform::Platform platform{devices.devices()};
  platform::FactSection general = ref::make_general_store();
  platform::FactSection menus = ref::make_menu_definitions();
  modara::Catalogue catalogue;
  ref::Items names;
};

void BM_LoadCatalogue(benchmark::State& state) {
  const bench_support::CatalogueFolder folder(kItems);
  for (auto _ : state) {
    modara::Catalogue catalogue;
    catalogue.load(folder.scales());
    benchmark::DoNotOptimize(catalogue.section().size());
  }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// What choosing the option costs before its item menu waits for a key: the catalogue
// loaded (tags indexed), its item names taken out, and the menu opened on them.
void BM_LoadAndOpenMenu(benchmark::State& state) {
  MenuBench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.catalogue.clear();
    bench.names.clear();
    state.ResumeTiming();
    bench.catalogue.load(bench.folder.scales());
    bench.names = bench.catalogue.item_names();
    bench.open_menu(state);
  }
}
BENCHMARK(BM_LoadAndOpenMenu)->Unit(benchmark::kMillisecond);

void BM_OpenMenu(benchmark::State& state) {
  MenuBench bench;
  for (auto _ : state) {
    bench.open_menu(state);
  }
}
BENCHMARK(BM_OpenMenu)->Unit(benchmark::kMillisecond);

// One key typed on the first page, the menu then sent back Home untimed.
void BM_KeyFromTop(benchmark::State& state, std::uint8_t scan, char letter) {
  MenuBench bench;
  std::unique_ptr<ref::Longmenu> menu = bench.menu();
  bench.choose(*menu, kHome);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.choose(*menu, scan, letter));
    state.PauseTiming();
    bench.choose(*menu, kHome);
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_KeyFromTop, End, kEnd, '\0')->Unit(benchmark::kMicrosecond);
// "z" finds only the last item, "Zebra scale".
BENCHMARK_CAPTURE(BM_KeyFromTop, LetterSearch, 0, 'z')->Unit(benchmark::kMicrosecond);

void BM_PgDnKey(benchmark::State& state) {
  MenuBench bench;
  std::unique_ptr<ref::Longmenu> menu = bench.menu();
  bench.choose(*menu, kHome);
  for (auto _ : state) {
    const std::optional<int> choice = bench.choose(*menu, kPgDn);
    if (choice == kItems) {
      state.PauseTiming();
      bench.choose(*menu, kHome);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PgDnKey)->Unit(benchmark::kMicrosecond);

}  // namespace
