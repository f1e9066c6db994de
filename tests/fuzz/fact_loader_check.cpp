// The loader reads a file in chunks and text in memory in one piece: the two paths must agree
// on every fact and on the error, wherever the line ends and chunk ends fall. Checked on the
// catalogue section, through the catalogue store that indexes tags as it loads, and on the
// window definitions section, whose field types differ.
#include <fstream>
#include <functional>
#include <string>

#include "fuzz_checks.h"
#include "modara/catalogue/catalogue.h"
#include "platform/facts/fact_loader.h"
#include "platform/run_time_error.h"
#include "ref/tdoms.h"
#include "scratch_folder.h"

namespace modara::fuzz {

namespace {

struct Outcome {
  std::optional<int> error_number;
  std::string error_text;
};

Outcome outcome_of(const std::function<void()>& load) {
  try {
    load();
    return {};
  } catch (const platform::RunTimeError& e) {
    return {e.number(), e.what()};
  }
}

// Loads the bytes from a file with `load_file` (which fills the section it returns) and from
// memory into `from_text`, and compares the two.
Problem compare_loads(const std::uint8_t* data, std::size_t size, platform::FactSection& from_text,
                      const std::function<const platform::FactSection&(const std::string&)>& load_file) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string path = (scratch_folder() / "fuzz.dat").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const platform::FactSection* from_file = nullptr;
  const Outcome file = outcome_of([&] { from_file = &load_file(path); });
  const Outcome memory = outcome_of([&] { platform::load_fact_text(from_text, text, path); });
  if (file.error_number != memory.error_number || file.error_text != memory.error_text) {
    return "file and memory end differently: \"" + file.error_text + "\" against \"" + memory.error_text + "\"";
  }
  if (from_file == nullptr) return std::nullopt;  // both failed alike
  for (const platform::KindDecl& kind : from_text.kinds()) {
    if (!(from_file->facts(kind.name) == from_text.facts(kind.name))) {
      return "the facts of kind " + kind.name + " differ between file and memory";
    }
  }
  return std::nullopt;
}

}  // namespace

Problem check_catalogue_loader(const std::uint8_t* data, std::size_t size) {
  Catalogue catalogue;
  platform::FactSection from_text("catalogue", catalogue.section().kinds());
  return compare_loads(data, size, from_text, [&](const std::string& path) -> const platform::FactSection& {
    catalogue.load(path);
    return catalogue.section();
  });
}

Problem check_window_definitions_loader(const std::uint8_t* data, std::size_t size) {
  platform::FactSection from_file = ref::make_window_definitions();
  platform::FactSection from_text = ref::make_window_definitions();
  return compare_loads(data, size, from_text, [&](const std::string& path) -> const platform::FactSection& {
    platform::load_fact_file(from_file, path);
    return from_file;
  });
}

}  // namespace modara::fuzz
