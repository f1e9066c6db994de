/*
 * Turns the words after the program's name into a request or a one-line error, driven by two
 * constant tables. parse_cli_args walks the arguments once from left to right: each is set aside
 * as an operand or looked up in kOptions, whose row says whether the subcommand accepts it and how
 * it takes a value, and apply then stores that value. The first fault ends the walk, and the
 * request is handed over only when every argument has passed.
 */
#include "modara/cli/cli_args.h"

#include <array>
#include <charconv>

namespace modara {

namespace {

struct CommandRow {
  Command command;
  std::string_view word;
};

// The rows stand in the order of the Command enumerators: command_word indexes this table by the
// enumerator's number, and accepted_by in kOptions is indexed the same way. A subcommand added or
// moved in one place must be so in all three.
constexpr std::array<CommandRow, 5> kCommands = {{
    {Command::Show, "show"},
    {Command::Find, "find"},
    {Command::List, "list"},
    {Command::Play, "play"},
    {Command::Voices, "voices"},
}};

enum class Option { Data, Json, Ascii, Midi, Voice, Fretboard, Frets, Tuning, Intervals, Quiet, Low, Slow, All, Limit, Help, Version };

// How an option takes its value: not at all, always (the next argument or after "="), or
// only when the next argument is one of its own words (or given after "=").
enum class Value { None, Required, OptionalWord };

struct OptionSpec {
  Option option;
  std::string_view name;
  Value value;
  std::array<bool, 5> accepted_by;  // show, find, list, play, voices
  std::string_view needs;           // what a missing value is called in the error
};

constexpr std::array<OptionSpec, 16> kOptions = {{
    {Option::Data, "--data", Value::Required, {true, true, true, true, false}, "a folder"},
    {Option::Json, "--json", Value::None, {true, true, true, false, false}, ""},
    {Option::Ascii, "--ascii", Value::None, {true, false, false, false, false}, ""},
    {Option::Midi, "--midi", Value::Required, {true, false, false, true, false}, "a file name"},
    {Option::Voice, "--voice", Value::Required, {false, false, false, true, false}, "an instrument"},
    {Option::Fretboard, "--fretboard", Value::OptionalWord, {true, false, false, false, false}, "an instrument"},
    {Option::Frets, "--frets", Value::Required, {true, false, false, false, false}, "a number of frets"},
    {Option::Tuning, "--tuning", Value::Required, {true, false, false, false, false}, "the open strings' notes"},
    {Option::Intervals, "--intervals", Value::None, {true, false, false, false, false}, ""},
    {Option::Quiet, "-q", Value::None, {false, false, false, true, false}, ""},
    {Option::Low, "-l", Value::None, {true, false, false, true, false}, ""},
    {Option::Slow, "-s", Value::None, {true, false, false, true, false}, ""},
    {Option::All, "--all", Value::None, {false, true, false, false, false}, ""},
    {Option::Limit, "--limit", Value::Required, {false, true, false, false, false}, "a number"},
    {Option::Help, "--help", Value::None, {true, true, true, true, true}, ""},
    {Option::Version, "--version", Value::None, {true, true, true, true, true}, ""},
}};

// The words --fretboard takes as its value when one follows it.
constexpr std::array<std::string_view, 4> kFretboardWords = {"guitar", "bass", "ukulele", "mandolin"};

bool is_fretboard_word(std::string_view word) {
  for (std::string_view w : kFretboardWords) {
    if (w == word) return true;
  }
  return false;
}

const OptionSpec* option_named(std::string_view name) {
  for (const OptionSpec& row : kOptions) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

void apply(CliRequest& request, const OptionSpec& row, std::string value) {
  switch (row.option) {
    case Option::Data:
      request.data_dir = std::move(value);
      break;
    case Option::Json:
      request.json = true;
      break;
    case Option::Ascii:
      request.ascii = true;
      break;
    case Option::Midi:
      request.midi = std::move(value);
      break;
    case Option::Voice:
      request.voice = std::move(value);
      break;
    case Option::Fretboard:
      // Only a bare --fretboard arrives with an empty value, since the parser refuses
      // "--fretboard="; it means the first word, guitar.
      request.fretboard = value.empty() ? std::string(kFretboardWords.front()) : std::move(value);
      break;
    case Option::Frets:
      request.frets = std::move(value);
      break;
    case Option::Tuning:
      request.tuning = std::move(value);
      break;
    case Option::Intervals:
      request.intervals = true;
      break;
    case Option::Quiet:
    case Option::Low:
    case Option::Slow:
      break;  // read together once every argument is in
    case Option::All:
      // No limit at all; a later --limit sets one again, which is how the last of the two counts.
      request.scale_limit.reset();
      break;
    case Option::Limit:
      break;  // its value is checked where it is read
    case Option::Help:
      request.help = true;
      break;
    case Option::Version:
      request.version = true;
      break;
  }
}

}  // namespace

std::optional<Command> command_named(std::string_view word) {
  for (const CommandRow& row : kCommands) {
    if (row.word == word) return row.command;
  }
  return std::nullopt;
}

std::string_view command_word(Command command) { return kCommands[static_cast<std::size_t>(command)].word; }

std::string error_prefix(Command command) { return "modara " + std::string(command_word(command)) + ": "; }

ParsedArgs parse_cli_args(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  if (args.empty() || !command_named(args.front())) {
    parsed.error = "no subcommand (show, find, list, play or voices)";
    return parsed;
  }
  CliRequest request;
  request.command = *command_named(args.front());
  const std::string prefix = error_prefix(request.command);
  const auto index = static_cast<std::size_t>(request.command);

  std::vector<std::string> tone_words;
  bool operands_only = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument are operands, while anything else with a leading dash, even
    // "-5", is looked up as an option until "--" has been seen.
    if (operands_only || arg.empty() || arg.front() != '-' || arg == "-") {
      request.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      operands_only = true;
      continue;
    }
    // With no "=", npos makes substr take the whole argument. With several, the first divides:
    // "--midi=a=b" gives the name "--midi" and the value "a=b".
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionSpec* row = option_named(name);
    // One message serves three cases: no such option, one that belongs to other subcommands, and a
    // value given to an option that takes none, as in "--json=yes".
    if (!row || !row->accepted_by[index] || (equals != std::string::npos && row->value == Value::None)) {
      parsed.error = prefix + "unknown option " + arg + " (modara " + args.front() + " --help lists them)";
      return parsed;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (row->value == Value::Required && i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: "--midi -q" names a file "-q" and does
      // not make play quiet. Stepping i keeps it from being read again.
      value = args[++i];
    } else if (row->value == Value::OptionalWord && i + 1 < args.size() && is_fretboard_word(args[i + 1])) {
      // For "show --fretboard bass" the word is consumed; for "show --fretboard C" it is not in
      // the list, so C stays an operand.
      value = args[++i];
    }
    if (value.empty() && (row->value == Value::Required || equals != std::string::npos)) {
      parsed.error = prefix + name + " needs " + std::string(row->needs);
      return parsed;
    }
    if (row->option == Option::Limit) {
      std::size_t limit = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), limit);
      // The end must be reached, or "12x" would pass as 12; a sign, a blank or a number too large
      // for size_t is refused too.
      if (error != std::errc() || end != value.data() + value.size() || limit == 0) {
        parsed.error = prefix + "--limit needs a whole number above 0, not \"" + value + "\"";
        return parsed;
      }
      request.scale_limit = limit;
    }
    if (row->option == Option::Quiet || row->option == Option::Low || row->option == Option::Slow) {
      tone_words.push_back(name);
    }
    // Comes last because it moves the value away, which the --limit check still reads.
    apply(request, *row, std::move(value));
  }
  request.tones = tone_options_of(tone_words);
  parsed.request = std::move(request);
  return parsed;
}

}  // namespace modara
