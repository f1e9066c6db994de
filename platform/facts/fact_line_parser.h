#pragma once
// Parses the lines of a fact file into facts of a section's declared kinds. The text form
// is described with load_fact_file (platform/fact_loader.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/facts/fact_store.h"

namespace platform {

// Where a line comes from, for error messages.
struct LinePlace {
  std::string_view source_name;
  std::size_t line_number = 1;
};

// Parses lines into facts of a section's kinds and appends them to it. One parser serves
// all lines of a file, so that its working storage is reused from line to line.
class FactLineParser {
 public:
  explicit FactLineParser(FactSection& section) : section_(section) {}

  // Appends the fact written on `line` (without its line break) to the section. A
  // malformed line raises error 1102, an integer outside -32768..32767 error 1103; the
  // message names the source, line and column and says what was expected there.
  void add(std::string_view line, const LinePlace& place);

  // What the start of a line, whose rest has not been read yet, shows.
  enum class Start {
    CompleteFact,  // its fact is complete and has been appended; the rest is a comment
    Undecided,     // the rest decides; nothing has been appended
  };
  // Parses the start of a line as far as it goes. A fault that no rest of the line could
  // mend raises its error at once, with the message that the whole line would give.
  Start add_start(std::string_view start, const LinePlace& place);

 private:
  class LineParser;

  FactSection& section_;
  // Working storage reused from line to line.
  std::vector<std::int16_t> integers_;  // the list of integers being read
  std::vector<Slot> slots_;             // the fields of the fact being read
  std::array<const KindDecl*, 64> known_kinds_{};  // kinds met, by first letter and length
};

}  // namespace platform
