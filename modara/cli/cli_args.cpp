#include "modara/cli/cli_args.h"

#include <array>
#include <charconv>

namespace modara {

namespace {

struct CommandRow {
  Command command;
  std::string_view word;
};

constexpr std::array<CommandRow, 4> kCommands = {{
    {Command::Show, "show"},
    {Command::Find, "find"},
    {Command::List, "list"},
    {Command::Play, "play"},
}};

enum class Option { Data, Json, Ascii, Midi, Quiet, Low, Slow, All, Limit, Help, Version };

struct OptionSpec {
  Option option;
  std::string_view name;
  bool takes_value;
  std::array<bool, 4> accepted_by;  // show, find, list, play
};

constexpr std::array<OptionSpec, 11> kOptions = {{
    {Option::Data, "--data", true, {true, true, true, true}},
    {Option::Json, "--json", false, {true, true, true, false}},
    {Option::Ascii, "--ascii", false, {true, false, false, false}},
    {Option::Midi, "--midi", true, {true, false, false, true}},
    {Option::Quiet, "-q", false, {false, false, false, true}},
    {Option::Low, "-l", false, {true, false, false, true}},
    {Option::Slow, "-s", false, {true, false, false, true}},
    {Option::All, "--all", false, {false, true, false, false}},
    {Option::Limit, "--limit", true, {false, true, false, false}},
    {Option::Help, "--help", false, {true, true, true, true}},
    {Option::Version, "--version", false, {true, true, true, true}},
}};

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
    case Option::Quiet:
    case Option::Low:
    case Option::Slow:
      break;  // read together once every argument is in
    case Option::All:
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
    parsed.error = "no subcommand (show, find, list or play)";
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
    if (operands_only || arg.empty() || arg.front() != '-' || arg == "-") {
      request.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      operands_only = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionSpec* row = option_named(name);
    if (!row || !row->accepted_by[index] || (equals != std::string::npos && !row->takes_value)) {
      parsed.error = prefix + "unknown option " + arg + " (modara " + args.front() + " --help lists them)";
      return parsed;
    }
    std::string value;
    if (row->takes_value) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      }
      if (value.empty()) {
        parsed.error = prefix + name + (row->option == Option::Data    ? " needs a folder"
                                        : row->option == Option::Limit ? " needs a number"
                                                                       : " needs a file name");
        return parsed;
      }
      if (row->option == Option::Limit) {
        std::size_t limit = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), limit);
        if (error != std::errc() || end != value.data() + value.size() || limit == 0) {
          parsed.error = prefix + "--limit needs a whole number above 0, not \"" + value + "\"";
          return parsed;
        }
        request.scale_limit = limit;
      }
    }
    if (row->option == Option::Quiet || row->option == Option::Low || row->option == Option::Slow) {
      tone_words.push_back(name);
    }
    apply(request, *row, std::move(value));
  }
  request.tones = tone_options_of(tone_words);
  parsed.request = std::move(request);
  return parsed;
}

}  // namespace modara
