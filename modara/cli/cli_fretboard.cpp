/*
 * Checks the four fretboard options of show and turns the item into a drawing or JSON.
 * read_fretboard_request comes first and fills a FretboardRequest with the instrument, tuning and
 * fret count; fretboard_rows and fretboard_json then both hand that tuning and fret count to
 * fretboard_of, so picture and JSON start from the same strings and marks.
 */
#include "modara/cli/cli_fretboard.h"

#include <charconv>

#include "modara/cli/fretboard_picture.h"
#include "modara/cli/json_writer.h"

namespace modara {

namespace {

constexpr const char* kPrefix = "modara show: ";

// The whole text must be a number from 1 to kMostFrets: "12x" stops before its end and is refused,
// as is a number too large for int.
std::optional<int> fret_count(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > kMostFrets) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

bool read_fretboard_request(const CliRequest& request, std::optional<FretboardRequest>& out, std::ostream& err) {
  out.reset();
  // Any one of the four asks for a fretboard, so "--frets 5" alone means a guitar's. With none,
  // true and an empty `out` say there is nothing to draw.
  if (!request.fretboard && !request.frets && !request.tuning && !request.intervals) return true;
  FretboardRequest board;
  board.instrument = request.fretboard.value_or("guitar");
  board.intervals = request.intervals;
  board.ascii = request.ascii;
  // The parser lets through any word after "--fretboard=", so the instrument is checked here, even
  // when --tuning will replace its strings.
  const std::optional<std::vector<SpelledNote>> standard = standard_tuning(board.instrument);
  if (!standard) {
    err << kPrefix << "unknown instrument \"" << board.instrument << "\" for --fretboard; choose "
        << fretboard_instruments() << '\n';
    return false;
  }
  board.tuning = *standard;
  if (request.tuning) {
    std::string bad;
    const std::optional<std::vector<SpelledNote>> tuning = parse_tuning(*request.tuning, bad);
    if (!tuning) {
      // parse_tuning names the faulty note in `bad`; left empty, the failure is in the number of
      // strings.
      if (!bad.empty()) {
        err << kPrefix << "unknown note \"" << bad << "\" in --tuning \"" << *request.tuning
            << "\"; a note is a letter A to G with up to two # or b\n";
      } else {
        err << kPrefix << "--tuning \"" << *request.tuning << "\" needs 1 to " << kMostStrings
            << " open strings' notes, lowest first, such as \"D A D G A D\"\n";
      }
      return false;
    }
    board.tuning = *tuning;
  }
  if (request.frets) {
    const std::optional<int> frets = fret_count(*request.frets);
    if (!frets) {
      err << kPrefix << "--frets takes a number from 1 to " << kMostFrets << ", not \"" << *request.frets << "\"\n";
      return false;
    }
    board.frets = *frets;
  }
  // Set only once everything has passed: after an error `out` stays empty.
  out = std::move(board);
  return true;
}

std::vector<std::string> fretboard_rows(const ItemInKey& shown, const FretboardRequest& request, const Style& style) {
  return fretboard_picture(fretboard_of(shown, request.tuning, request.frets), request.frets, request.intervals,
                           request.ascii ? ascii_fret_glyphs() : box_fret_glyphs(), style);
}

std::string fretboard_json(const ItemInKey& shown, const FretboardRequest& request) {
  std::vector<std::string> strings;
  for (const FretString& string : fretboard_of(shown, request.tuning, request.frets)) {
    std::vector<std::string> marks;
    for (const FretMark& mark : string.marks) {
      marks.push_back(JsonObject()
                          .add_int("fret", mark.fret)
                          .add_string("note", mark.note)
                          .add_string("interval", mark.interval)
                          .add_json("root", mark.root ? "true" : "false")
                          .str());
    }
    strings.push_back(JsonObject().add_string("open", note_text(string.open)).add_json("frets", json_list(marks)).str());
  }
  return JsonObject()
      .add_string("instrument", request.instrument)
      .add_int("frets", request.frets)
      .add_json("strings", json_list(strings))
      .str();
}

}  // namespace modara
