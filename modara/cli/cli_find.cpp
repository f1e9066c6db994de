// modara find NOTE...: the chords made of exactly these notes, then the scales that hold
// them all, as text or JSON.
//
// A search over a large catalogue can give hundreds of thousands of answers, so each is
// spelled once and written straight into the output, and what an item needs for spelling
// is worked out once per item.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <future>
#include <limits>
#include <tuple>

#include "modara/cli/cli_commands.h"
#include "modara/cli/cli_item.h"
#include "modara/cli/cli_style.h"
#include "modara/cli/cli_text.h"
#include "modara/theory/finder.h"
#include "modara/cli/json_writer.h"
#include "modara/theory/spelling.h"
#include "platform/io/escaped.h"

namespace modara {

namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kMostGivenNotes = 32;  // each given note has a bit in a word
constexpr std::size_t kMostCandidates = 8;   // spellings tried for one root

// One answer: an item found in a key, with the root it is spelled from.
struct Answer {
  Found found;
  SpelledNote root;
  bool inversion = false;  // the bass is not the root: the name ends in "/ bass"
};

// Spells the items of one catalogue for the notes the user gave.
class Speller {
 public:
  Speller(const Catalogue& catalogue, const std::vector<ItemView>& items, const std::vector<SpelledNote>& given)
      : catalogue_(catalogue),
        items_(items),
        given_(given),
        spellings_(items.size()),
        names_(items.size()),
        name_widths_(items.size(), kUnknown) {}

  Answer answer(const Found& found, bool inversion) {
    return Answer{found, root_spelling(found.root, spelling_of(found.item)), inversion};
  }

  // "C Major / E", with the bass as the user wrote it.
  void append_name(std::string& out, const Answer& answer) {
    append_note_text(out, answer.root);
    out += ' ';
    out += item_name(answer.found.item);
    if (answer.inversion) {
      out += " / ";
      append_note_text(out, given_.front());
    }
  }
  std::string name(const Answer& answer) {
    std::string text;
    append_name(text, answer);
    return text;
  }
  // The width of that name in characters, counted without building it: a note is its
  // letter and its accidentals.
  std::size_t name_width(const Answer& answer) {
    auto note_width = [](SpelledNote note) { return 1 + static_cast<std::size_t>(std::abs(note.accidental)); };
    item_name(answer.found.item);
    std::size_t width = note_width(answer.root) + 1 + name_widths_[answer.found.item];
    if (answer.inversion) width += 3 + note_width(given_.front());
    return width;
  }

  const std::string& item_name(std::size_t item) {
    if (name_widths_[item] == kUnknown) {
      names_[item] = utf8_of(items_[item].name);
      name_widths_[item] = display_width(names_[item]);
    }
    return names_[item];
  }

  // The answer's notes, each followed by `separator` but the last.
  void append_notes(std::string& out, const Answer& answer, std::string_view separator) {
    spelling_of(answer.found.item).intervals(answer.root, scratch_);
    bool first = true;
    for (const std::optional<Interval>& interval : scratch_) {
      if (!interval) continue;  // a rest
      if (!first) out += separator;
      append_note_text(out, note_above(answer.root, *interval));
      first = false;
    }
  }

 private:
  // How the item spells, worked out the first time the item is answered: with its tag,
  // which states alterations too.
  const ItemSpelling& spelling_of(std::size_t item) {
    if (!spellings_[item]) {
      ItemView view = items_[item];
      view.tag = catalogue_.tag_view(view.name);
      spellings_[item].emplace(view);
    }
    return *spellings_[item];
  }

  // The spelling that writes no triple accidental and the most of the notes as the user
  // wrote them, the root counting twice (so a root keeps the user's spelling unless another
  // writes more of the notes as given: Eb Diminished 7th, but F# Diminished 7th / Eb for
  // Eb Gb A C), else the plainest: one of the key's own names or the user's.
  SpelledNote root_spelling(int pitch, const ItemSpelling& spelling) {
    // Few enough to stay off the heap: a search spells every answer shown.
    std::array<SpelledNote, kMostCandidates> candidates{};
    std::size_t count = 0;
    auto add = [&](SpelledNote note) {
      if (count < candidates.size() && std::find(candidates.begin(), candidates.begin() + count, note) ==
                                           candidates.begin() + static_cast<std::ptrdiff_t>(count)) {
        candidates[count++] = note;
      }
    };
    for (SpelledNote note : key_spellings(key_of_pitch(pitch))) add(note);
    for (SpelledNote note : given_) {
      if (pitch_class(note) == pitch) add(note);
    }
    if (count == 1) return candidates.front();
    SpelledNote best = candidates.front();
    std::tuple<bool, int, int, int> best_rank{true, 0, std::numeric_limits<int>::max(), 0};
    for (std::size_t c = 0; c < count; ++c) {
      spelling.intervals(candidates[c], scratch_);
      const std::pair<int, int> plain = plainness(scratch_, candidates[c]);
      const bool root_as_given = std::find(given_.begin(), given_.end(), candidates[c]) != given_.end();
      const std::tuple<bool, int, int, int> rank{triple(candidates[c]), -agreeing(candidates[c]) - (root_as_given ? 1 : 0),
                                                 plain.first, plain.second};
      if (rank < best_rank) {
        best_rank = rank;
        best = candidates[c];
      }
    }
    return best;
  }

  // Whether the notes of scratch_ above `root` need a triple accidental.
  bool triple(SpelledNote root) const {
    for (const std::optional<Interval>& interval : scratch_) {
      if (interval && accidental_count(note_above(root, *interval)) > 2) return true;
    }
    return false;
  }

  // How many of the given notes the intervals of scratch_ above `root` write as given.
  int agreeing(SpelledNote root) const {
    std::uint32_t agreed = 0;
    for (const std::optional<Interval>& interval : scratch_) {
      if (!interval) continue;
      const SpelledNote note = note_above(root, *interval);
      for (std::size_t g = 0; g < given_.size(); ++g) {
        if (given_[g] == note) agreed |= 1U << g;
      }
    }
    return std::popcount(agreed);
  }

  const Catalogue& catalogue_;
  const std::vector<ItemView>& items_;
  const std::vector<SpelledNote>& given_;
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  std::vector<std::optional<ItemSpelling>> spellings_;
  std::vector<std::string> names_;
  std::vector<std::size_t> name_widths_;
  Intervals scratch_;
};

void append_number(std::string& out, int number) {
  std::array<char, 12> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  out.append(digits.data(), end);
}

void append_lines(std::string& out, Speller& speller, const std::vector<Answer>& answers, bool with_extra,
                  const Style& style) {
  if (answers.empty()) {
    out += std::string(kIndent, ' ') + "none\n";
    return;
  }
  std::size_t width = 0;
  for (const Answer& answer : answers) width = std::max(width, speller.name_width(answer));
  constexpr std::size_t kNotesPerLine = 40;  // room for an octave of notes and the count
  out.reserve(out.size() + answers.size() * (kIndent + width + kNotesPerLine));
  for (const Answer& answer : answers) {
    out.append(kIndent, ' ');
    out += style.name_start();
    speller.append_name(out, answer);
    out += style.end();
    out.append(width - speller.name_width(answer) + 2, ' ');
    if (with_extra) {
      out += style.faint_start();
      out += '+';
      append_number(out, answer.found.extra);
      out += style.end();
      out += "  ";
    }
    speller.append_notes(out, answer, " ");
    out += '\n';
  }
}

std::string answers_json(Speller& speller, const std::vector<Answer>& answers, std::string_view item_key,
                         const std::vector<SpelledNote>& given, bool with_extra) {
  std::vector<std::string> objects;
  objects.reserve(answers.size());
  for (const Answer& answer : answers) {
    std::string notes = "[\"";
    speller.append_notes(notes, answer, "\",\"");
    notes += "\"]";
    JsonObject json;
    json.add_string("name", speller.name(answer))
        .add_string(item_key, speller.item_name(answer.found.item))
        .add_string("root", note_text(answer.root));
    if (with_extra) {
      json.add_int("extra", answer.found.extra);
    } else {
      json.add_json("bass", answer.inversion ? json_string(note_text(given.front())) : "null");
    }
    objects.push_back(json.add_json("notes", notes).str());
  }
  return json_list(objects);
}

}  // namespace

int run_find(const CliRequest& request, CliContext& context) {
  if (request.operands.size() < 2) {
    context.err << error_prefix(Command::Find) << "give two or more notes, such as: modara find C E G\n";
    return kBadInputExit;
  }
  if (request.operands.size() > kMostGivenNotes) {
    context.err << error_prefix(Command::Find) << "give at most " << kMostGivenNotes << " notes\n";
    return kBadInputExit;
  }
  std::vector<SpelledNote> given;
  std::vector<std::string> given_text;
  PitchSet notes = 0;
  for (const std::string& operand : request.operands) {
    const std::optional<SpelledNote> note = parse_note(operand);
    if (!note) {
      context.err << error_prefix(Command::Find) << "\"" << platform::controls_escaped(operand)
                  << "\" is not a note name (a letter A to G, then up to two # or b, or x for ##: C, F#, Bb, Fx)\n";
      return kBadInputExit;
    }
    given.push_back(*note);
    given_text.push_back(note_text(*note));
    notes = static_cast<PitchSet>(notes | (1U << pitch_class(*note)));
  }
  const int bass = pitch_class(given.front());

  // The two catalogues are independent, and over large ones their loading is most of the
  // work, so the chords load beside the scales. Errors are reported as a sequential load
  // would meet them: the chords' first.
  Catalogue chords;
  Catalogue scales;
  std::future<void> chords_loaded =
      std::async(std::launch::async, [&] { chords.load(catalogue_path(request, ItemKind::Chord)); });
  std::exception_ptr scales_failed;
  try {
    scales.load(catalogue_path(request, ItemKind::Scale));
  } catch (...) {
    scales_failed = std::current_exception();
  }
  chords_loaded.get();
  if (scales_failed) std::rethrow_exception(scales_failed);
  const std::vector<ItemView> chord_items = chords.items_without_tags(ItemKind::Chord);
  const std::vector<ItemView> scale_items = scales.items_without_tags(ItemKind::Scale);

  Speller chord_speller(chords, chord_items, given);
  std::vector<Answer> chord_answers;
  for (const Found& found : chords_of(chord_items, notes, bass)) {
    chord_answers.push_back(chord_speller.answer(found, found.root != bass));
  }
  Speller scale_speller(scales, scale_items, given);
  std::vector<Answer> scale_answers;
  const std::vector<Found> found_scales = scales_holding(scale_items, notes, bass);
  const std::size_t shown = std::min(found_scales.size(), request.scale_limit.value_or(found_scales.size()));
  for (std::size_t i = 0; i < shown; ++i) scale_answers.push_back(scale_speller.answer(found_scales[i], false));
  const std::size_t more = found_scales.size() - shown;

  std::string text;
  if (request.json) {
    JsonObject json;
    json.add_strings("notes", given_text)
        .add_json("chords", answers_json(chord_speller, chord_answers, "chord", given, false))
        .add_json("scales", answers_json(scale_speller, scale_answers, "scale", given, true))
        .add_int("more_scales", static_cast<int>(more));
    text = json.str() + '\n';
  } else {
    const Style style(context.colour);
    std::string asked;
    for (const std::string& note : given_text) asked += (asked.empty() ? "" : " ") + note;
    text += style.heading("Chords of " + asked + ":") + '\n';
    append_lines(text, chord_speller, chord_answers, false, style);
    text += style.heading("Scales that hold " + asked + ", fewest other notes first:") + '\n';
    append_lines(text, scale_speller, scale_answers, true, style);
    if (more > 0) {
      text += std::string(kIndent, ' ') + "... and " + std::to_string(more) + " more (--all lists every one, --limit N the first N)\n";
    }
  }
  context.out << text << std::flush;
  return 0;
}

}  // namespace modara
