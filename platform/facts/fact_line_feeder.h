#pragma once
// Cuts fact text that arrives in pieces (a file read in chunks, or a whole text at once)
// into lines and hands each to the fact-line parser, holding no more of a line than its
// fact can use.
//
// A line that cannot become a fact is rejected as soon as its start shows it (a byte that
// cannot begin a kind name, an unknown kind, a blank where a comma belongs), without
// waiting for its end. Once a line's fact is complete, the rest of the line is a comment
// and is skipped as it arrives. A fact that has not ended within the first
// kMaxFactLineBytes bytes of its line is error 1102. Where the pieces are cut never
// changes the facts or the error.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/facts/fact_line_parser.h"
#include "platform/facts/fact_store.h"

namespace platform {

// The longest stretch of a line that a fact may take (its comment may go on beyond).
inline constexpr std::size_t kMaxFactLineBytes = std::size_t{1} << 20;

class FactLineFeeder {
 public:
  FactLineFeeder(FactSection& section, std::string_view source_name);

  // Takes the next piece of the text: every line it completes is parsed and its fact
  // appended; the start of an unfinished line is kept for the next piece.
  void feed(std::string_view piece);
  // The text has ended: its last line, if it has no line break, is parsed now.
  void finish();

  // The bytes of an unfinished line held between pieces.
  std::size_t held_bytes() const { return partial_.size(); }

 private:
  void take_line(std::string_view line);
  void take_long_line(std::string_view line);
  void hold(std::string_view piece);

  FactLineParser parser_;
  LinePlace place_;
  std::string partial_;    // the start of a line that goes on in the next piece
  bool skipping_ = false;  // the current line's fact is complete: the rest is a comment
  std::size_t next_check_;     // the size at which the unfinished line is looked at again
};

}  // namespace platform
