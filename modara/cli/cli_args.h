#pragma once
// The command line of the subcommands: `modara show|find|list|play|voices ...` with their options,
// which may stand anywhere after the subcommand's name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modara/playback/tone_options.h"

namespace modara {

enum class Command { Show, Find, List, Play, Voices };

// The subcommand a word names, exactly as written.
std::optional<Command> command_named(std::string_view word);
std::string_view command_word(Command command);
// "modara show: ", the start of every error line of a subcommand.
std::string error_prefix(Command command);

inline constexpr std::size_t kDefaultScaleLimit = 12;

struct CliRequest {
  Command command = Command::Show;
  std::vector<std::string> operands;  // everything that is not an option, in order
  std::string data_dir;               // where the catalogues are; empty for the current folder
  bool json = false;
  bool ascii = false;
  bool help = false;
  bool version = false;
  std::optional<std::string> midi;        // the MIDI file to write
  std::optional<std::string> voice;       // the instrument to play in, as named
  std::optional<std::string> fretboard;   // the instrument whose neck to draw, as named
  std::optional<std::string> frets;       // the frets to draw, as written
  std::optional<std::string> tuning;      // the open strings, as written
  bool intervals = false;                 // mark the fretboard with interval names
  // find: how many scales to list; nothing for --all.
  std::optional<std::size_t> scale_limit = kDefaultScaleLimit;
  ToneOptions tones;                      // -q, -l and -s, each counted
};

struct ParsedArgs {
  std::optional<CliRequest> request;
  std::string error;  // when there is no request: what was wrong, in one line
};

// `args` starts with the subcommand's name. Options: --data DIR, --json, --ascii,
// --midi FILE, --voice NAME, --fretboard [INSTRUMENT], --frets N, --tuning NOTES, --limit N
// (each value also written after "="), --intervals, -q, -l, -s, --all (--limit and --all: the
// last of the two counts), --help and --version,
// each accepted only by the subcommands it means something to; "--" makes everything after
// it an operand.
ParsedArgs parse_cli_args(const std::vector<std::string>& args);

}  // namespace modara
