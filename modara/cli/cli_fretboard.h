#pragma once
// What `show --fretboard` draws: the instrument, its open strings and how many frets, read
// from the request's --fretboard, --tuning and --frets (either of the last two alone asks
// for a guitar's neck); the neck as text rows and as JSON.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "modara/cli/cli_args.h"
#include "modara/cli/cli_style.h"
#include "modara/cli/fretboard.h"

namespace modara {

struct FretboardRequest {
  std::string instrument;
  std::vector<SpelledNote> tuning;  // lowest string first
  int frets = kDefaultFrets;
  bool intervals = false;
  bool ascii = false;
};

// False after one line on `err` when an option's value is bad; `out` is then left empty,
// as it is when no fretboard is asked for.
bool read_fretboard_request(const CliRequest& request, std::optional<FretboardRequest>& out, std::ostream& err);

std::vector<std::string> fretboard_rows(const ItemInKey& shown, const FretboardRequest& request, const Style& style);
// {"instrument":...,"frets":N,"strings":[{"open":"E","frets":[{"fret":0,"note":"E","interval":"3"},...]},...]}
std::string fretboard_json(const ItemInKey& shown, const FretboardRequest& request);

}  // namespace modara
