#pragma once
// What terminals send for the keys a PC keyboard has, and the PC codes those keys give.
// A terminal reports an editing or function key as an escape sequence naming the key and
// its modifiers (xterm style "ESC [ 1 ; 5 D", vt220 style "ESC [ 5 ~", rxvt style
// "ESC [ 5 ^", Linux console "ESC [ [ A"); the PC reports the same key as 0 and a scan
// code that already includes Shift, Ctrl or Alt. These tables join the two.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform::keys {

enum class NamedKey {
  Up, Down, Left, Right, Home, End, Insert, Delete, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  BackTab,
};

// Modifier bits as xterm numbers them in its sequences (the parameter minus one).
struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  // From an xterm modifier parameter: 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl-Shift, ... (9 and up
  // add Meta, which counts as Alt).
  static Modifiers from_parameter(int parameter);
  Modifiers operator|(Modifiers other) const {
    return {shift || other.shift, alt || other.alt, ctrl || other.ctrl};
  }
};

// The key a terminal sequence names, with any modifier the sequence implies by itself
// (the vt220 codes 25 to 34 are Shift-F3 to Shift-F10 on the Linux console and rxvt).
struct KeyWithModifiers {
  NamedKey key;
  Modifiers implied;
};

// "ESC [ n ~": the number n.
std::optional<KeyWithModifiers> tilde_key(int number);
// "ESC [ X" and "ESC O X": the final letter X. rxvt's lower-case arrows carry their modifier.
std::optional<KeyWithModifiers> csi_letter_key(char final_byte);
std::optional<KeyWithModifiers> ss3_letter_key(char final_byte);
// "ESC [ [ X" from the Linux console: F1 to F5.
std::optional<NamedKey> linux_function_key(char final_byte);
// "ESC O X" from a numeric keypad in application mode: the character the key stands for.
std::optional<std::uint8_t> keypad_character(char final_byte);

// The PC scan code of `key` held with `mods`. The PC gives Alt precedence over Ctrl and
// Ctrl over Shift when several are held.
std::uint8_t pc_scan_code(NamedKey key, Modifiers mods);

// A key capability of terminfo: its name, and the key it declares the string of.
struct TerminfoKey {
  const char* capability;
  NamedKey key;
  Modifiers mods;
  // Terminals number their function keys past F12 differently (kf13 is Shift-F1 to xterm,
  // the F13 key to a vt220, Shift-F3 to rxvt and the Linux console): where the built-in
  // tables already know the string, their reading comes first.
  bool numbering_varies = false;
};

// The capabilities the key decoder learns from a terminal's terminfo entry: cursor keys,
// Home, End, PgUp, PgDn, Insert, Delete, Shift-Tab, F1 to F12, and their forms with Shift
// (and with Ctrl, from the extended capabilities ncurses knows) where the entry has them.
std::span<const TerminfoKey> terminfo_keys();

// The PC scan code of Alt held with the key that types `c` (a letter in either case, a digit
// or US punctuation, shifted or not), or nothing when the PC has no Alt code for it.
std::optional<std::uint8_t> alt_scan_code(char c);

}  // namespace platform::keys
