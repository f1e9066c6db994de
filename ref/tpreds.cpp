/*
 * Turns keyboard codes into Key values, converts those to and from text and fact terms, and
 * supplies the list, letter and geometry helpers that menus and windows build on. read_key fetches
 * one or two codes and passes them to key_of_character or key_of_extended, which search constant
 * tables. The naming functions all work from one table of alternatives, so text, terms and the key
 * domain agree. Apart from read_key, which uses the platform's keyboard and break switch, the
 * functions depend only on their arguments and these tables.
 */
#include "ref/tpreds.h"

#include <algorithm>
#include <ostream>

#include "platform/platform.h"
#include "platform/io/text.h"

namespace ref {

// --- key terms -------------------------------------------------------------------------

namespace {

// Row order matters: key_alternative finds a tag's row at its numeric value minus 1. `fkey`, the
// twelfth row, is reached by tag value 12 at index 11, so a new tag needs its row at the matching
// place.
constexpr std::array<KeyAlternative, kKeyTagCount> kAlternatives{{
    {KeyTag::cr, "cr", KeyArgument::None},
    {KeyTag::esc, "esc", KeyArgument::None},
    {KeyTag::break_, "break", KeyArgument::None},
    {KeyTag::tab, "tab", KeyArgument::None},
    {KeyTag::btab, "btab", KeyArgument::None},
    {KeyTag::del, "del", KeyArgument::None},
    {KeyTag::bdel, "bdel", KeyArgument::None},
    {KeyTag::ctrlbdel, "ctrlbdel", KeyArgument::None},
    {KeyTag::ins, "ins", KeyArgument::None},
    {KeyTag::end, "end", KeyArgument::None},
    {KeyTag::home, "home", KeyArgument::None},
    {KeyTag::fkey, "fkey", KeyArgument::Integer},
    {KeyTag::up, "up", KeyArgument::None},
    {KeyTag::down, "down", KeyArgument::None},
    {KeyTag::left, "left", KeyArgument::None},
    {KeyTag::right, "right", KeyArgument::None},
    {KeyTag::ctrlleft, "ctrlleft", KeyArgument::None},
    {KeyTag::ctrlright, "ctrlright", KeyArgument::None},
    {KeyTag::ctrlend, "ctrlend", KeyArgument::None},
    {KeyTag::ctrlhome, "ctrlhome", KeyArgument::None},
    {KeyTag::pgup, "pgup", KeyArgument::None},
    {KeyTag::pgdn, "pgdn", KeyArgument::None},
    {KeyTag::ctrlpgup, "ctrlpgup", KeyArgument::None},
    {KeyTag::ctrlpgdn, "ctrlpgdn", KeyArgument::None},
    {KeyTag::char_, "char", KeyArgument::Character},
    {KeyTag::otherspec, "otherspec", KeyArgument::None},
    {KeyTag::alt, "alt", KeyArgument::Character},
    {KeyTag::ctrl, "ctrl", KeyArgument::Character},
}};

// One row of a code table: the code as read and the finished key, argument included, as with code
// 24 and ctrl('X').
struct CodeKey {
  std::uint8_t code;
  Key key;
};

// Character codes that are not plain characters; every other code is char(C).
constexpr std::array<CodeKey, 7> kCharacterTable{{
    {13, {KeyTag::cr}},
    {27, {KeyTag::esc}},
    {3, {KeyTag::break_}},
    {9, {KeyTag::tab}},
    {8, {KeyTag::bdel}},
    {127, {KeyTag::ctrlbdel}},
    {24, {KeyTag::ctrl, 'X'}},
}};

// Extended codes (PC scan codes) of the keys with a name of their own.
constexpr std::array<CodeKey, 17> kExtendedTable{{
    {15, {KeyTag::btab}},      {83, {KeyTag::del}},        {82, {KeyTag::ins}},
    {72, {KeyTag::up}},        {80, {KeyTag::down}},       {75, {KeyTag::left}},
    {77, {KeyTag::right}},     {73, {KeyTag::pgup}},       {81, {KeyTag::pgdn}},
    {79, {KeyTag::end}},       {71, {KeyTag::home}},       {115, {KeyTag::ctrlleft}},
    {116, {KeyTag::ctrlright}}, {117, {KeyTag::ctrlend}},  {118, {KeyTag::ctrlpgdn}},
    {119, {KeyTag::ctrlhome}}, {132, {KeyTag::ctrlpgup}},
}};

// Function keys come in four blocks of ten: plain, Shift, Ctrl and Alt.
struct FunctionKeyBlock {
  std::uint8_t first;
  std::uint8_t last;
  int subtract;  // extended code minus this is the function-key number
};

// Each subtrahend makes its block continue the numbering of the one before: 68 - 58 = 10, 84 - 73
// = 11, 94 - 73 = 21, 113 - 73 = 40. The last three blocks adjoin, which is why they share 73.
constexpr std::array<FunctionKeyBlock, 4> kFunctionKeyBlocks{{
    {59, 68, 58},    // F1..F10 -> 1..10
    {84, 93, 73},    // Shift-F1..F10 -> 11..20
    {94, 103, 73},   // Ctrl-F1..F10 -> 21..30
    {104, 113, 73},  // Alt-F1..F10 -> 31..40
}};

struct AltLetter {
  std::uint8_t code;
  char letter;
};

// Alt with a letter or digit: the letters Q..P, A..K and Z..M, and the digits 1..6.
constexpr std::array<AltLetter, 31> kAltTable{{
    {16, 'Q'}, {17, 'W'}, {18, 'E'}, {19, 'R'}, {20, 'T'}, {21, 'Y'}, {22, 'U'}, {23, 'I'},
    {24, 'O'}, {25, 'P'}, {30, 'A'}, {31, 'S'}, {32, 'D'}, {33, 'F'}, {34, 'G'}, {35, 'H'},
    {36, 'J'}, {37, 'K'}, {44, 'Z'}, {45, 'X'}, {46, 'C'}, {47, 'V'}, {48, 'B'}, {49, 'N'},
    {50, 'M'}, {120, '1'}, {121, '2'}, {122, '3'}, {123, '4'}, {124, '5'}, {125, '6'},
}};

// A linear search that returns the first match. An empty result leaves the fallback to the caller:
// a plain character in key_of_character, further tables in key_of_extended.
template <std::size_t N>
std::optional<Key> find_code(const std::array<CodeKey, N>& table, std::uint8_t code) {
  for (const CodeKey& entry : table) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

constexpr std::string_view kBreakOff = "off";

}  // namespace

const std::array<KeyAlternative, kKeyTagCount>& key_alternatives() { return kAlternatives; }

const KeyAlternative& key_alternative(KeyTag tag) {
  // There is no range check, so the tag must have a value from 1 to kKeyTagCount.
  return kAlternatives[static_cast<std::size_t>(tag) - 1];
}

// Gives the form used in fact files, for example cr, fkey(12) or char('a'). The character is
// inserted as it is, without escaping.
std::string key_text(const Key& key) {
  const KeyAlternative& alternative = key_alternative(key.tag);
  std::string text(alternative.name);
  switch (alternative.argument) {
    case KeyArgument::None:
      break;
    case KeyArgument::Integer:
      text += "(" + std::to_string(key.arg) + ")";
      break;
    case KeyArgument::Character:
      text += "('";
      text += static_cast<char>(key.arg);
      text += "')";
      break;
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const Key& key) { return out << key_text(key); }

// The structured counterpart of key_text, and the inverse of key_from_term. The argument is
// narrowed to the type the key domain declares: 16 bits for an integer, one byte for a character.
platform::Term to_term(const Key& key) {
  const KeyAlternative& alternative = key_alternative(key.tag);
  platform::Term term{std::string(alternative.name), {}};
  switch (alternative.argument) {
    case KeyArgument::None:
      break;
    case KeyArgument::Integer:
      term.args.emplace_back(static_cast<std::int16_t>(key.arg));
      break;
    case KeyArgument::Character:
      term.args.emplace_back(platform::Char{static_cast<std::uint8_t>(key.arg)});
      break;
  }
  return term;
}

// Succeeds only when the name, the number of arguments and the argument type all fit. Names are
// unique in the table, so once one matches, a wrong argument fails at once: cr with an argument
// and fkey('a') both give nothing.
std::optional<Key> key_from_term(const platform::Term& term) {
  for (const KeyAlternative& alternative : kAlternatives) {
    if (alternative.name != term.functor) continue;
    switch (alternative.argument) {
      case KeyArgument::None:
        if (!term.args.empty()) return std::nullopt;
        return Key{alternative.tag};
      case KeyArgument::Integer:
        if (term.args.size() != 1 || !std::holds_alternative<std::int16_t>(term.args[0].data)) {
          return std::nullopt;
        }
        return Key{alternative.tag, term.args[0].as_int()};
      case KeyArgument::Character:
        if (term.args.size() != 1 || !std::holds_alternative<platform::Char>(term.args[0].data)) {
          return std::nullopt;
        }
        return Key{alternative.tag, term.args[0].as_char().code};
    }
  }
  return std::nullopt;
}

Key key_of_character(std::uint8_t code) {
  // Any code outside the table becomes a character key, so 65 gives char('A') and an unlisted
  // control code such as 1 gives char with code 1.
  return find_code(kCharacterTable, code).value_or(Key::character(code));
}

// The three sources have no code in common, so their order does not affect the result. Code 72 is
// `up`, 85 is fkey(12) because 85 - 73 = 12, and 30 is alt('A'). A code found nowhere gives
// `otherspec`, so the function always returns a key.
Key key_of_extended(std::uint8_t code) {
  if (std::optional<Key> named = find_code(kExtendedTable, code)) return *named;
  for (const FunctionKeyBlock& block : kFunctionKeyBlocks) {
    if (code >= block.first && code <= block.last) return Key::fkey(code - block.subtract);
  }
  for (const AltLetter& entry : kAltTable) {
    if (entry.code == code) return Key::alt(entry.letter);
  }
  return Key{KeyTag::otherspec};
}

// The break switch is set back only after a key has been read: a failed read leaves it "off".
std::optional<Key> read_key(platform::Platform& platform) {
  const std::string saved = platform.break_switch();
  platform.set_break_switch(std::string(kBreakOff));
  std::optional<std::uint8_t> code = platform.read_char();
  if (!code) return std::nullopt;
  Key key;
  // Code 0 is a prefix: the key is identified by the code that follows, so both must be read in
  // one call or the second would be taken for a character. For example, 0 then 80 is `down`, while
  // 80 alone is char('P').
  if (*code == 0) {
    std::optional<std::uint8_t> extended = platform.read_char();
    if (!extended) return std::nullopt;
    key = key_of_extended(*extended);
  } else {
    key = key_of_character(*code);
  }
  platform.set_break_switch(saved);
  return key;
}

// --- list, string and screen utilities -------------------------------------------------

int list_length(const Items& items) { return static_cast<int>(items.size()); }

// `start` is the least result, so an empty list returns it unchanged. With start 5, the items
// "Open" and "Save as" give 7.
int max_length(const Items& items, int start) {
  int longest = start;
  for (const std::string& item : items) {
    longest = std::max(longest, static_cast<int>(item.size()));
  }
  return longest;
}

int min_of(int x, int y) { return x <= y ? x : y; }

int max_of(int x, int y) { return x >= y ? x : y; }

int reverse_attr(int attr) {
  using platform::text::bit_and;
  using platform::text::shift_left;
  using platform::text::shift_right;
  // Swaps the foreground colour (bits 0 to 2) with the background (bits 4 to 6), keeps the
  // intensity bit 3 and drops bit 7. The parts share no bits, so adding them is the same as
  // joining them. For 30: 6 moves up to 96, 16 moves down to 1, 8 stays, giving 105.
  return shift_left(bit_and(attr, 7), 4) + shift_right(bit_and(attr, 112), 4) + bit_and(attr, 8);
}

// An upper-case letter anywhere in an item marks its hot key, and a lower-case initial is only the
// second choice. The first pass covers the whole list before the second begins: for 's' in "save",
// "Save as" the result is 1, not 0. The case of `c` does not matter, and a space selects nothing.
std::optional<int> letter_index(char c, const Items& items) {
  if (c == ' ') return std::nullopt;
  const char upper = platform::text::to_upper(c);
  for (int i = 0; i < list_length(items); ++i) {
    if (platform::text::search_char(items[static_cast<std::size_t>(i)], upper)) return i;
  }
  const char lower = platform::text::to_lower(c);
  for (int i = 0; i < list_length(items); ++i) {
    const std::string& item = items[static_cast<std::size_t>(i)];
    if (!item.empty() && item.front() == lower) return i;
  }
  return std::nullopt;
}

// Precomputes the answers of letter_index in one walk, so that each key press costs at most two
// lookups. It stores item indices, not the items, so the table must be rebuilt if the list
// changes.
LetterTable::LetterTable(const Items& items) {
  // Byte codes directly: this walk touches every character of every item.
  auto code = [](char c) { return static_cast<std::uint8_t>(c); };
  // Counts the character codes that no item has contained so far; the walk ends early when it
  // reaches 0.
  std::size_t unseen = kCodes;
  for (int i = 0; i < list_length(items) && unseen > 0; ++i) {
    const std::string& item = items[static_cast<std::size_t>(i)];
    // Only the first item with a given initial is recorded, which keeps the lowest index as
    // letter_index does.
    if (!item.empty() && !first_starting_[code(item.front())]) first_starting_[code(item.front())] = i;
    for (char c : item) {
      std::optional<int>& first = first_containing_[code(c)];
      if (!first) {
        first = i;
        --unseen;
      }
    }
  }
  // Stopping once every character has been seen loses nothing: find() then never gets as
  // far as the initials.
}

// Follows the same order as letter_index: the upper-case form anywhere in an item first, then the
// lower-case form as an initial.
std::optional<int> LetterTable::find(char c) const {
  if (c == ' ') return std::nullopt;
  if (std::optional<int> found = first_containing_[platform::text::code_of(platform::text::to_upper(c))]) {
    return found;
  }
  return first_starting_[platform::text::code_of(platform::text::to_lower(c))];
}

// Each axis is settled separately, and a box that reaches too far is moved back just enough to end
// at the edge. With 25 rows and height 5 the limit is 20: row 19 stays, row 22 becomes 20. A box
// larger than the screen gets a negative position (height 30 gives -5), so its size has to be
// checked beforehand.
platform::Position fit_on_screen(platform::ScreenSize screen, int row, int col, int height, int width) {
  // A box whose last line lies on the screen's last line counts as outside, but is given
  // the row it already has.
  const bool inside_vertically = row < screen.rows - height;
  const bool inside_horizontally = col < screen.cols - width;
  return {inside_vertically ? row : screen.rows - height, inside_horizontally ? col : screen.cols - width};
}

// The total size of a window around an interior of `height` by `width`. A frame takes one cell on
// each side, so 10 by 20 becomes 12 by 22; attribute 0 means no frame and adds nothing.
platform::ScreenSize frame_size(int frame_attr, int height, int width) {
  if (frame_attr == 0) return {height, width};
  return {height + 2, width + 2};
}

}  // namespace ref
