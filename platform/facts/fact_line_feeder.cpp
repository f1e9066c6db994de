#include "platform/facts/fact_line_feeder.h"

#include <algorithm>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {
namespace {

// An unfinished line is looked at again each time it has doubled, from this size on, so
// that a line that arrives in many small pieces is not parsed over and over.
constexpr std::size_t kFirstStartCheck = 4096;

std::string_view without_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

FactLineFeeder::FactLineFeeder(FactSection& section, std::string_view source_name)
    : parser_(section), place_{source_name, 1}, next_check_(kFirstStartCheck) {}

void FactLineFeeder::feed(std::string_view piece) {
  std::size_t start = 0;
  while (true) {
    const std::size_t break_at = piece.find('\n', start);
    if (break_at == std::string_view::npos) break;
    const std::string_view rest_of_line = piece.substr(start, break_at - start);
    if (skipping_) {
      skipping_ = false;
    } else if (partial_.empty()) {
      take_line(without_cr(rest_of_line));
    } else {
      partial_.append(rest_of_line);
      take_line(without_cr(partial_));
      partial_.clear();
    }
    next_check_ = kFirstStartCheck;
    ++place_.line_number;
    start = break_at + 1;
  }
  if (!skipping_ && start < piece.size()) hold(piece.substr(start));
}

void FactLineFeeder::finish() {
  // A last line without a line break keeps a CR at its end, as any other character.
  if (!skipping_ && !partial_.empty()) take_line(partial_);
  partial_.clear();
  skipping_ = false;
}

void FactLineFeeder::take_line(std::string_view line) {
  if (line.size() > kMaxFactLineBytes) {
    take_long_line(line);
  } else {
    parser_.add(line, place_);
  }
}

// A line longer than the limit counts only as far as the limit: a fact complete by then
// stands, a fault found by then is reported as such, anything else is the line's length.
void FactLineFeeder::take_long_line(std::string_view line) {
  if (parser_.add_start(without_cr(line.substr(0, kMaxFactLineBytes)), place_) ==
      FactLineParser::Start::CompleteFact) {
    return;
  }
  throw RunTimeError(error::kFactSyntax,
                     std::string(place_.source_name) + ", line " + std::to_string(place_.line_number) +
                         ", column " + std::to_string(kMaxFactLineBytes + 1) + ": the fact goes on past the first " +
                         std::to_string(kMaxFactLineBytes) + " bytes of its line");
}

// Keeps the start of an unfinished line, and decides on it as soon as it can: at once
// when its start is no fact, or when its fact is complete (the rest is then skipped),
// and at the latest when it passes the limit. A CR at its end may begin a CR LF, so it is
// not looked at yet; a line held one byte past the limit and a CR is surely too long.
void FactLineFeeder::hold(std::string_view piece) {
  const std::size_t room = kMaxFactLineBytes + 2 - partial_.size();
  partial_.append(piece.substr(0, std::min(room, piece.size())));
  if (partial_.size() > kMaxFactLineBytes + 1) {
    take_long_line(partial_);
  } else if (partial_.size() >= next_check_) {
    next_check_ = 2 * partial_.size();
    const std::string_view start =
        without_cr(std::string_view(partial_).substr(0, std::min(partial_.size(), kMaxFactLineBytes)));
    if (parser_.add_start(start, place_) != FactLineParser::Start::CompleteFact) return;
  } else {
    return;
  }
  // The line's fact is complete: the rest of the line is a comment.
  partial_.clear();
  skipping_ = true;
}

}  // namespace platform
