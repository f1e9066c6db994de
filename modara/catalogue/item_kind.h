#pragma once
// The four kinds of catalogue item: the words the command line names them by, the
// catalogue file each is read from, and how a display heading names an item in a key.
#include <optional>
#include <string>
#include <string_view>

#include "modara/theory/item_values.h"

namespace modara {

// "scale", "chord", "riff" or "song".
std::string_view kind_word(ItemKind kind);
// "scales", "chords", ... for messages.
std::string_view kind_plural(ItemKind kind);
// The kind a word names, exactly as written.
std::optional<ItemKind> kind_named(std::string_view word);
// "scale, chord, riff, song": the words, for messages.
std::string kind_words();
// "scales.dat", "chords.dat", ...
std::string_view catalogue_file(ItemKind kind);
// The heading of `item` in the key named `key`, with the blanks around it that the results
// window's frame shows: " Major scale of C ", " C Major chord".
std::string item_heading(ItemKind kind, const std::string& item, const std::string& key);
// The same without the blanks around it: "Major scale of C", in the catalogue's code page.
std::string bare_item_heading(ItemKind kind, const std::string& item, const std::string& key);

}  // namespace modara
