/*
 * Reads the quiz's words from left to right into settings and stops at the first one it cannot
 * accept. The result holds either settings or an error line, never both. Playing options are kept
 * as words and turned into flags later by the tone option code.
 */
#include "modara/quiz/quiz_args.h"

#include <algorithm>
#include <charconv>

#include "modara/playback/tone_options.h"

namespace modara::quiz {

namespace {

constexpr std::string_view kPrefix = "modara quiz: ";

std::optional<std::uint32_t> seed_number(const std::string& text) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The whole text must be the number: "12x" stops early at the x, and 4294967296 comes back as
  // out of range.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

}  // namespace

bool QuizSettings::quiet() const { return tone_options_of(tone_options).quiet; }

ParsedQuizArgs parse_quiz_args(const std::vector<std::string>& args) {
  ParsedQuizArgs parsed;
  QuizSettings settings;
  // Starts at 1 to skip the word "quiz".
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-q" || arg == "-l" || arg == "-s") {
      settings.tone_options.push_back(arg);
      continue;
    }
    if (arg == "--help") {
      // Reading goes on after --help, so a bad argument later in the line still gives an error.
      settings.help = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    // Without "=", equals is npos and substr takes the whole word; "--seed=5" gives the name
    // "--seed".
    const std::string name = arg.substr(0, equals);
    if (name != "--data" && name != "--voice" && name != "--seed") {
      parsed.error = std::string(kPrefix) + "unknown argument " + arg + " (modara quiz --help lists the options)";
      return parsed;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it looks like, so "--data -q" names a folder "-q"; the
      // increment keeps it from being read again as an option.
      value = args[++i];
    }
    // Catches "--seed=", an empty next word and an option that ends the line alike.
    if (value.empty()) {
      parsed.error = std::string(kPrefix) + name + " needs " +
                     (name == "--data" ? "a folder" : name == "--voice" ? "an instrument" : "a number");
      return parsed;
    }
    if (name == "--data") {
      // A repeated option replaces the earlier value, here and for the two below.
      settings.data_dir = value;
    } else if (name == "--voice") {
      settings.voice = value;
    } else if (const std::optional<std::uint32_t> seed = seed_number(value)) {
      settings.seed = seed;
    } else {
      parsed.error = std::string(kPrefix) + "--seed takes a whole number from 0 to 4294967295, not \"" + value + "\"";
      return parsed;
    }
  }
  parsed.settings = std::move(settings);
  return parsed;
}

std::string_view quiz_usage() {
  return "Usage: modara quiz [--data DIR] [--voice NAME] [--seed N] [-q] [-l] [-s]\n"
         "A full-screen ear trainer on the catalogues: choose Intervals, Chords or Scales and\n"
         "a level, hear a question, answer from the list (or type the name; R hears it\n"
         "again), and see the right answer with its notes. The score is on the status line;\n"
         "every answer goes into $XDG_DATA_HOME/modara/quiz.log, and the types answered\n"
         "wrong most often come up most often.\n"
         "  --data DIR    read chords.dat and scales.dat from DIR instead of the current folder\n"
         "  --voice NAME  play in a General MIDI instrument's voice (modara voices lists them)\n"
         "  --seed N      the same questions on every run with the same N and history\n"
         "  -q            quiet: show the notes instead of playing them\n"
         "  -l, -s        every note an octave lower, twice as long\n";
}

}  // namespace modara::quiz
