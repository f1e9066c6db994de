#pragma once
// What show and play share: the item a request names, looked up in its catalogue, the keys
// it is shown in, and its performance, sounded or written as a MIDI file.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "modara/catalogue/catalogue.h"
#include "modara/cli/cli_args.h"
#include "modara/theory/item_in_key.h"
#include "modara/catalogue/item_kind.h"
#include "platform/sound/midi_file.h"
#include "modara/playback/tone_options.h"

namespace platform {
class Platform;
}

namespace modara {

// The catalogue file of `kind` in the request's data folder.
std::string catalogue_path(const CliRequest& request, ItemKind kind);
// The kind an operand names; nothing after writing what is wrong to `err`.
std::optional<ItemKind> kind_operand(const CliRequest& request, const std::string& word, std::ostream& err);

struct ChosenItem {
  ItemKind kind;
  std::string name;  // as the catalogue has it
  std::string tag;   // empty when it has none
  Degrees degrees;   // its first degree list, the one the program plays
  std::vector<ItemInKey> keys;
};

// The item of `show KIND NAME [KEY]` or `play ...`, worked out in its keys; nothing after
// writing what is wrong to `err`.
std::optional<ChosenItem> choose_item(const CliRequest& request, std::ostream& err);

// The heading of the item in one of its keys as the full-screen program writes it, without
// the blanks around it, in UTF-8.
std::string heading_of(const ChosenItem& item, const ItemInKey& shown);

// What a performance tells its listener: a key begins (its index), a note is about to sound
// (the key's index and the degree's).
struct PerformanceListener {
  std::function<void(std::size_t)> key_begins = [](std::size_t) {};
  std::function<void(std::size_t, std::size_t)> note_begins = [](std::size_t, std::size_t) {};
};

// Plays the item in each of its keys one after another with `tones`, with a note's length
// of silence between keys unless quiet.
void perform_keys(platform::Platform& platform, const ChosenItem& item, ToneOptions tones,
                  const PerformanceListener& listener = {});
// The request's MIDI file, if it asks for one: the item's notes as `play` sounds them
// with the request's -l and -s (never silenced by -q).
void write_requested_midi(const CliRequest& request, const ChosenItem& item);

}  // namespace modara
