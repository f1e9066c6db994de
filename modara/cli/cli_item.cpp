/*
 * Turns the operands of show and play into a ChosenItem, then sounds it or writes it as a MIDI
 * file. choose_item checks the kind and key, loads that kind's catalogue, looks up the name and
 * works the first degree list out in the chosen keys; bad input is explained on err and comes back
 * as nothing. perform_keys plays those keys in order. write_requested_midi sends the same
 * perform_keys to a recording speaker and clock, so the file and the sound follow one path.
 */
#include "modara/cli/cli_item.h"

#include "modara/catalogue/catalogue_folder.h"
#include "modara/catalogue/item_lookup.h"
#include "modara/cli/cli_devices.h"
#include "modara/cli/cli_text.h"
#include "modara/playback/midi_recorder.h"
#include "modara/playback/performance.h"
#include "modara/theory/intervals.h"
#include "modara/theory/key_signature.h"
#include "modara/theory/notes.h"
#include "platform/io/escaped.h"
#include "platform/sound/gm_instruments.h"
#include "platform/platform.h"

namespace modara {

namespace {

constexpr std::size_t kNamesInMessage = 8;

std::string prefix(const CliRequest& request) { return error_prefix(request.command); }

// Keys count from 1 up to and including kKeyCount, and a key with more than one spelling adds each
// of them to the list.
std::string all_key_spellings() {
  std::string text;
  for (int key = 1; key <= kKeyCount; ++key) {
    for (SpelledNote root : key_spellings(key)) text += (text.empty() ? "" : ", ") + note_text(root);
  }
  return text;
}

// "Major, Major 6th, Major 7th" and ", ..." when there are more than a message can hold.
std::string name_list(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamesInMessage; ++i) text += (i ? ", " : "") + utf8_of(names[i]);
  // For nine names the first eight are printed and then ", ..."; the number in the ambiguous
  // message still says nine, as report_match takes it from the whole list.
  if (names.size() > kNamesInMessage) text += ", ...";
  return text;
}

// For a match that is not Found. An ambiguous one lists its candidates; otherwise the choices are
// near names, and an empty list gets its own wording because there is nothing to offer as closest.
void report_match(const CliRequest& request, ItemKind kind, const std::string& query, const NameMatch& match,
                  std::ostream& err) {
  if (match.outcome == NameMatch::Outcome::Ambiguous) {
    err << prefix(request) << '"' << platform::controls_escaped(query) << "\" could be any of " << match.choices.size() << ' ' << kind_plural(kind)
        << ": " << name_list(match.choices) << '\n';
  } else if (match.choices.empty()) {
    err << prefix(request) << "no " << kind_word(kind) << " named \"" << platform::controls_escaped(query) << "\": the catalogue has none\n";
  } else {
    err << prefix(request) << "no " << kind_word(kind) << " named \"" << platform::controls_escaped(query)
        << "\"; closest: " << name_list(match.choices) << '\n';
  }
}

// The heading of the one key shown, else the item's name and kind.
std::string midi_track_name(const ChosenItem& item) {
  if (item.keys.size() == 1) return heading_of(item, item.keys.front());
  return utf8_of(item.name) + " " + std::string(kind_word(item.kind)) + " in every key";
}

// The key signature of the spelling shown, for a scale or chord shown in one key; a riff or
// a song, or an item in every key, has none.
std::optional<platform::MidiKeySignature> midi_key_signature(const ChosenItem& item) {
  if (item.keys.size() != 1 || (item.kind != ItemKind::Scale && item.kind != ItemKind::Chord)) return std::nullopt;
  const ItemSpelling spelling(ItemView{item.kind, item.name, item.tag, item.degrees});
  const std::optional<KeySignature> key = key_signature(spelling, item.keys.front().root);
  if (!key) return std::nullopt;
  // Copied field by field because the theory code and the MIDI writer each have their own key
  // signature type.
  return platform::MidiKeySignature{key->fifths, key->minor};
}

}  // namespace

std::string catalogue_path(const CliRequest& request, ItemKind kind) {
  return catalogue_file_in(request.data_dir, catalogue_file(kind));
}

std::optional<ItemKind> kind_operand(const CliRequest& request, const std::string& word, std::ostream& err) {
  std::optional<ItemKind> kind = kind_named(word);
  if (!kind) err << prefix(request) << "unknown kind \"" << platform::controls_escaped(word) << "\" (kinds: " << kind_words() << ")\n";
  return kind;
}

std::optional<ChosenItem> choose_item(const CliRequest& request, std::ostream& err) {
  const std::vector<std::string>& operands = request.operands;
  // The command word is not among the operands. Unquoted, `show chord Major 7th C` has four
  // operands and stops here, which is why the message mentions quotes.
  if (operands.size() < 2 || operands.size() > 3) {
    err << prefix(request) << "expected KIND NAME [KEY], got " << operands.size()
        << " argument(s); put a name with blanks in quotes\n";
    return std::nullopt;
  }
  const std::optional<ItemKind> kind = kind_operand(request, operands[0], err);
  if (!kind) return std::nullopt;
  std::optional<KeyChoice> key;
  if (operands.size() == 3) {
    key = parse_key(operands[2]);
    if (!key) {
      err << prefix(request) << "unknown key \"" << platform::controls_escaped(operands[2]) << "\" (keys: " << all_key_spellings() << ")\n";
      return std::nullopt;
    }
  }

  Catalogue catalogue;
  catalogue.load(catalogue_path(request, *kind));
  const ItemLookup lookup = look_up_item(operands[1], *kind, catalogue);
  const NameMatch& match = lookup.match;
  if (match.outcome != NameMatch::Outcome::Found) {
    report_match(request, *kind, operands[1], match, err);
    return std::nullopt;
  }
  // Set when the name carried its own root, as Cmaj7 does. Only key numbers are compared, so
  // C#maj7 with the key Db passes, while Cmaj7 with D is refused. The symbol's choice then
  // replaces the operand's, and the item is spelled from the root in the symbol.
  if (lookup.key) {
    if (key && key->key != lookup.key->key) {
      err << prefix(request) << '"' << operands[1] << "\" is in the key of " << lookup.symbol_root
          << "; leave out the key \"" << operands[2] << "\" or give " << lookup.symbol_root << "\n";
      return std::nullopt;
    }
    key = lookup.key;
  }
  // A missing tag becomes an empty string. front() needs the found item to have at least one
  // degree list.
  ChosenItem item{*kind, match.name, catalogue.item_tag(match.name).value_or(""),
                  catalogue.item_degrees(match.name).front(), {}};
  const ItemView view{item.kind, item.name, item.tag, item.degrees};
  for (const KeyChoice& choice : chosen_keys(key)) item.keys.push_back(item_in_key(view, choice));
  return item;
}

std::string heading_of(const ChosenItem& item, const ItemInKey& shown) {
  return utf8_of(bare_item_heading(item.kind, item.name, shown.key_name));
}

void perform_keys(platform::Platform& platform, const ChosenItem& item, ToneOptions tones,
                  const PerformanceListener& listener) {
  const bool gaps = !tones.quiet;
  for (std::size_t k = 0; k < item.keys.size(); ++k) {
    // The pause comes before each key but the first, so twelve keys get eleven pauses and no
    // silence at the end. Its length is kNoteLength whatever the tones ask for.
    if (k > 0 && gaps) platform.pause(kNoteLength);
    // Called after the pause, so a heading printed here appears as its key starts. Both listener
    // members default to functions that do nothing; an empty std::function put in their place
    // would throw when called.
    listener.key_begins(k);
    // perform reports only the degree's index, so the lambda adds the index of the key.
    perform(platform, item.degrees, item.keys[k].key, tones, [&](std::size_t i) { listener.note_begins(k, i); });
  }
}

void write_requested_midi(const CliRequest& request, const ChosenItem& item) {
  if (!request.midi) return;
  // The file holds the notes whether or not they are heard.
  ToneOptions tones = request.tones;
  // This also brings back the pauses between keys, which perform_keys leaves out when quiet.
  tones.quiet = false;
  // The recorder supplies the speaker and clock; the display and keyboard only complete the set of
  // devices. No listener is passed, so recording prints nothing.
  const std::vector<MidiNote> notes = record_notes([&](platform::Speaker& speaker, platform::Clock& clock) {
    NoDisplay display;
    NoKeyboard keyboard;
    platform::Platform platform(platform::Devices{display, keyboard, speaker, clock});
    perform_keys(platform, item, tones);
  });
  MidiTrackInfo info{midi_track_name(item), midi_key_signature(item)};
  // Played in a voice, the file names that instrument; a voice's name was checked before.
  if (request.voice) info.program = platform::instrument_program(*request.voice).value_or(platform::kSquareLeadProgram);
  write_midi_file(*request.midi, info, notes);
}

}  // namespace modara
