#pragma once
// Key reading and key terms, and the small list, string and screen utilities the menus are
// built from.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/facts/fact_store.h"
#include "platform/screen/screen_buffer.h"
#include "platform/screen/window_layer.h"
#include "ref/master.h"

namespace platform {
class Platform;
}

namespace ref {

// --- key terms -------------------------------------------------------------------------

// The 28 alternatives of a key term. The number is the alternative's identity wherever key
// terms are stored or compared. `break` and `char` carry a trailing underscore only because
// they are C++ keywords; their stored names are "break" and "char".
enum class KeyTag : std::uint8_t {
  cr = 1, esc, break_, tab, btab, del, bdel, ctrlbdel, ins, end, home, fkey,
  up, down, left, right, ctrlleft, ctrlright, ctrlend, ctrlhome,
  pgup, pgdn, ctrlpgup, ctrlpgdn, char_, otherspec, alt, ctrl,
};

inline constexpr int kKeyTagCount = 28;

// What a tag's argument is: none, a 16-bit integer (fkey) or one byte (char, alt, ctrl).
enum class KeyArgument { None, Integer, Character };

struct KeyAlternative {
  KeyTag tag;
  std::string_view name;
  KeyArgument argument;
};

// The 28 alternatives in tag order.
const std::array<KeyAlternative, kKeyTagCount>& key_alternatives();
const KeyAlternative& key_alternative(KeyTag tag);

// One key press. `arg` is the function-key number or the character's code for the tags
// that carry an argument, and 0 for all others.
struct Key {
  KeyTag tag = KeyTag::otherspec;
  int arg = 0;

  static Key fkey(int number) { return {KeyTag::fkey, number}; }
  static Key character(std::uint8_t code) { return {KeyTag::char_, code}; }
  static Key alt(char letter) { return {KeyTag::alt, static_cast<std::uint8_t>(letter)}; }
  static Key ctrl(char letter) { return {KeyTag::ctrl, static_cast<std::uint8_t>(letter)}; }

  bool has_argument() const { return key_alternative(tag).argument != KeyArgument::None; }

  // Equal tags and, for fkey, char, alt and ctrl, equal arguments.
  friend bool operator==(const Key& a, const Key& b) {
    return a.tag == b.tag && (!a.has_argument() || a.arg == b.arg);
  }
};

// The key as it is written in a fact file: cr, fkey(10), char('a').
std::string key_text(const Key& key);
std::ostream& operator<<(std::ostream& out, const Key& key);

// The key as a value of the fact store's `key` domain, and back. A term that is not a key
// (unknown functor, wrong arguments) gives nothing.
platform::Term to_term(const Key& key);
std::optional<Key> key_from_term(const platform::Term& term);

// Waits for one key press and returns it. The break switch is "off" while it waits and is
// set back afterwards. A failed character read (Ctrl-Z, or input that has ended) fails the
// call, and the break switch then stays "off".
std::optional<Key> read_key(platform::Platform& platform);

// The key that a character code, or an extended code after a 0, stands for.
Key key_of_character(std::uint8_t code);
Key key_of_extended(std::uint8_t code);

// --- list, string and screen utilities -------------------------------------------------

int list_length(const Items& items);
// The greatest of `start` and the lengths of all items.
int max_length(const Items& items, int start);
int min_of(int x, int y);
int max_of(int x, int y);
// Foreground and background swapped, the intensity bit kept, the blink bit dropped.
int reverse_attr(int attr);
// The 0-based index of the item that a typed character selects: the first item containing
// the character in upper case, failing that the first item starting with it in lower case.
// A blank selects nothing.
std::optional<int> letter_index(char c, const Items& items);

// The answers of letter_index for one list that does not change, found in constant time
// after a single walk of the list: a menu of many thousand items answers every typed
// letter without walking them all again.
class LetterTable {
 public:
  explicit LetterTable(const Items& items);
  std::optional<int> find(char c) const;

 private:
  static constexpr std::size_t kCodes = 256;
  std::array<std::optional<int>, kCodes> first_containing_{};  // by character code
  std::array<std::optional<int>, kCodes> first_starting_{};
};
// Where a box of `height` x `width` at `row`, `col` goes so that it does not cross the
// bottom or right edge of the screen; boxes are moved up or left, never down or right.
platform::Position fit_on_screen(platform::ScreenSize screen, int row, int col, int height, int width);
// The outer size of a box whose interior is `height` x `width`: one more line on every
// side when it has a frame (`frame_attr` not 0).
platform::ScreenSize frame_size(int frame_attr, int height, int width);

}  // namespace ref
