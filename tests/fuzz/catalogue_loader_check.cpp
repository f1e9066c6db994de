// The loader reads a file in chunks and text in memory in one piece: the two paths must agree
// on every fact and on the error, wherever the line ends and chunk ends fall.
#include <fstream>
#include <string>

#include "fuzz_checks.h"
#include "modara/catalogue.h"
#include "platform/facts/fact_loader.h"
#include "platform/run_time_error.h"
#include "scratch_folder.h"

namespace modara::fuzz {

namespace {

struct Outcome {
  std::optional<int> error_number;
  std::string error_text;
};

template <typename Load>
Outcome load_into(Load load) {
  try {
    load();
    return {};
  } catch (const platform::RunTimeError& e) {
    return {e.number(), e.what()};
  }
}

Problem compare_sections(const platform::FactSection& from_file, const platform::FactSection& from_text) {
  for (const platform::KindDecl& kind : from_file.kinds()) {
    if (!(from_file.facts(kind.name) == from_text.facts(kind.name))) {
      return "the facts of kind " + kind.name + " differ between file and memory";
    }
  }
  return std::nullopt;
}

}  // namespace

Problem check_catalogue_loader(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string path = (scratch_folder() / "fuzz.dat").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  Catalogue from_file;
  platform::FactSection from_text("catalogue", from_file.section().kinds());
  const Outcome file = load_into([&] { from_file.load(path); });
  const Outcome memory = load_into([&] { platform::load_fact_text(from_text, text, path); });
  if (file.error_number != memory.error_number || file.error_text != memory.error_text) {
    return "file and memory end differently: \"" + file.error_text + "\" against \"" + memory.error_text + "\"";
  }
  return compare_sections(from_file.section(), from_text);
}

}  // namespace modara::fuzz
