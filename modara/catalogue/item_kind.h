#pragma once
// The four kinds of catalogue item as the command line names them, each tied to the
// main-menu option that shows it: its catalogue file and its heading come from there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modara/screen/option_table.h"

namespace modara {

enum class ItemKind { Scale, Chord, Riff, Song };

// "scale", "chord", "riff" or "song".
std::string_view kind_word(ItemKind kind);
// "scales", "chords", ... for messages.
std::string_view kind_plural(ItemKind kind);
// The kind a word names, exactly as written.
std::optional<ItemKind> kind_named(std::string_view word);
// "scale, chord, riff, song": the words, for messages.
std::string kind_words();
// The option of the main menu that shows items of this kind in a chosen key.
const OptionRow& kind_option(ItemKind kind);

}  // namespace modara
