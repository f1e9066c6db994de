#pragma once
// The command line of `modara quiz`: --data DIR, --voice NAME, --seed N (also written with
// "="), -q, -l, -s and --help.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modara::quiz {

struct QuizSettings {
  std::string data_dir;                   // where chords.dat and scales.dat are; empty for here
  std::optional<std::uint32_t> seed;      // the same questions each run; random without one
  std::optional<std::string> voice;       // the instrument to play in, as named
  std::vector<std::string> tone_options;  // "-q", "-l", "-s" as given
  bool help = false;

  bool quiet() const;
};

struct ParsedQuizArgs {
  std::optional<QuizSettings> settings;
  std::string error;  // when there are no settings: what was wrong, in one line
};

// `args` starts with "quiz".
ParsedQuizArgs parse_quiz_args(const std::vector<std::string>& args);

// The text of `modara quiz --help`.
std::string_view quiz_usage();

}  // namespace modara::quiz
