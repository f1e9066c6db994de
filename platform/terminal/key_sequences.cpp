/*
 * Translates between terminal key sequences and PC key codes with constant tables, each searched
 * from the front. The tilde and letter lookups turn the number or last byte of a sequence into a
 * named key plus the modifiers the sequence itself implies, and pc_scan_code turns a key and
 * modifiers into one byte. So the number 25 becomes F3 with Shift, and that pair becomes 86.
 * alt_scan_code goes straight from a typed character to a code, and terminfo_keys hands out a
 * table for the caller to walk. No state is kept between calls.
 */
#include "platform/terminal/key_sequences.h"

#include <array>
#include <utility>

namespace platform::keys {
namespace {

// The values are positional, in the field order shift, alt, ctrl, so the single true of kCtrl
// stands third. Reordering the fields of Modifiers would silently change what these constants
// mean.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, false, true};

// One "ESC [ number ~" key. Several numbers may name the same key (1 and 7 are both Home), but a
// number may appear only once, since tilde_key stops at the first match.
struct TildeEntry {
  int number;
  NamedKey key;
  Modifiers implied;
};

// vt220 numbering, as xterm, tmux, screen, rxvt and the Linux console use it. 1/4 are
// Home/End in vt220 terms (Find/Select), 7/8 are rxvt's Home/End.
constexpr std::array kTildeKeys = {
    TildeEntry{1, NamedKey::Home, kNone},     TildeEntry{2, NamedKey::Insert, kNone},
    TildeEntry{3, NamedKey::Delete, kNone},   TildeEntry{4, NamedKey::End, kNone},
    TildeEntry{5, NamedKey::PageUp, kNone},   TildeEntry{6, NamedKey::PageDown, kNone},
    TildeEntry{7, NamedKey::Home, kNone},     TildeEntry{8, NamedKey::End, kNone},
    TildeEntry{11, NamedKey::F1, kNone},      TildeEntry{12, NamedKey::F2, kNone},
    TildeEntry{13, NamedKey::F3, kNone},      TildeEntry{14, NamedKey::F4, kNone},
    TildeEntry{15, NamedKey::F5, kNone},      TildeEntry{17, NamedKey::F6, kNone},
    TildeEntry{18, NamedKey::F7, kNone},      TildeEntry{19, NamedKey::F8, kNone},
    TildeEntry{20, NamedKey::F9, kNone},      TildeEntry{21, NamedKey::F10, kNone},
    TildeEntry{23, NamedKey::F11, kNone},     TildeEntry{24, NamedKey::F12, kNone},
    TildeEntry{25, NamedKey::F3, kShift},     TildeEntry{26, NamedKey::F4, kShift},
    TildeEntry{28, NamedKey::F5, kShift},     TildeEntry{29, NamedKey::F6, kShift},
    TildeEntry{31, NamedKey::F7, kShift},     TildeEntry{32, NamedKey::F8, kShift},
    TildeEntry{33, NamedKey::F9, kShift},     TildeEntry{34, NamedKey::F10, kShift},
};

// One key named by the last byte of a sequence. Case matters: in the tables below 'A' is a plain
// Up, while 'a' is Up with a modifier that depends on the table.
struct LetterEntry {
  char final_byte;
  NamedKey key;
  Modifiers implied;
};

// Letters after "ESC [". Lower-case arrows mean Shift here but Ctrl after "ESC O", so the two
// tables cannot be merged: 'd' is Shift-Left in this one and Ctrl-Left in the other.
constexpr std::array kCsiLetterKeys = {
    LetterEntry{'A', NamedKey::Up, kNone},     LetterEntry{'B', NamedKey::Down, kNone},
    LetterEntry{'C', NamedKey::Right, kNone},  LetterEntry{'D', NamedKey::Left, kNone},
    LetterEntry{'H', NamedKey::Home, kNone},   LetterEntry{'F', NamedKey::End, kNone},
    LetterEntry{'P', NamedKey::F1, kNone},     LetterEntry{'Q', NamedKey::F2, kNone},
    LetterEntry{'R', NamedKey::F3, kNone},     LetterEntry{'S', NamedKey::F4, kNone},
    LetterEntry{'Z', NamedKey::BackTab, kNone},
    // rxvt: Shift with the arrows.
    LetterEntry{'a', NamedKey::Up, kShift},    LetterEntry{'b', NamedKey::Down, kShift},
    LetterEntry{'c', NamedKey::Right, kShift}, LetterEntry{'d', NamedKey::Left, kShift},
};

// Letters after "ESC O". The letters here do not overlap those of kKeypadCharacters, which follow
// the same prefix, so a final byte matches at most one of the two tables.
constexpr std::array kSs3LetterKeys = {
    LetterEntry{'A', NamedKey::Up, kNone},    LetterEntry{'B', NamedKey::Down, kNone},
    LetterEntry{'C', NamedKey::Right, kNone}, LetterEntry{'D', NamedKey::Left, kNone},
    LetterEntry{'H', NamedKey::Home, kNone},  LetterEntry{'F', NamedKey::End, kNone},
    LetterEntry{'P', NamedKey::F1, kNone},    LetterEntry{'Q', NamedKey::F2, kNone},
    LetterEntry{'R', NamedKey::F3, kNone},    LetterEntry{'S', NamedKey::F4, kNone},
    // rxvt: Ctrl with the arrows.
    LetterEntry{'a', NamedKey::Up, kCtrl},    LetterEntry{'b', NamedKey::Down, kCtrl},
    LetterEntry{'c', NamedKey::Right, kCtrl}, LetterEntry{'d', NamedKey::Left, kCtrl},
};

// Kept apart from the CSI letters because the second '[' changes their meaning: 'A' is F1 here,
// but Up in kCsiLetterKeys.
constexpr std::array<std::pair<char, NamedKey>, 5> kLinuxFunctionKeys = {{
    {'A', NamedKey::F1}, {'B', NamedKey::F2}, {'C', NamedKey::F3}, {'D', NamedKey::F4}, {'E', NamedKey::F5},
}};

// Numeric keypad in application mode: Enter, the operators and the digits.
constexpr std::array<std::pair<char, char>, 18> kKeypadCharacters = {{
    {'M', '\r'}, {'X', '='}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'},
    {'o', '/'},  {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'},
    {'v', '6'},  {'w', '7'}, {'x', '8'}, {'y', '9'},
}};

// PC scan codes per key: plain, with Shift, with Ctrl, with Alt. Shift leaves the editing
// keys as they are on the PC; it only changes the function keys.
struct ScanCodes {
  NamedKey key;
  // The order of these fields is the column order of the rows in kScanCodes, which are filled in
  // by position.
  std::uint8_t plain, shift, ctrl, alt;
};

// Each NamedKey has exactly one row, and pc_scan_code relies on that. For Left the columns read
// 75, 75, 115, 155: Shift changes nothing, while Ctrl and Alt each have a code of their own.
constexpr std::array kScanCodes = {
    ScanCodes{NamedKey::Up, 72, 72, 141, 152},       ScanCodes{NamedKey::Down, 80, 80, 145, 160},
    ScanCodes{NamedKey::Left, 75, 75, 115, 155},     ScanCodes{NamedKey::Right, 77, 77, 116, 157},
    ScanCodes{NamedKey::Home, 71, 71, 119, 151},     ScanCodes{NamedKey::End, 79, 79, 117, 159},
    ScanCodes{NamedKey::Insert, 82, 82, 146, 162},   ScanCodes{NamedKey::Delete, 83, 83, 147, 163},
    ScanCodes{NamedKey::PageUp, 73, 73, 132, 153},   ScanCodes{NamedKey::PageDown, 81, 81, 118, 161},
    ScanCodes{NamedKey::F1, 59, 84, 94, 104},        ScanCodes{NamedKey::F2, 60, 85, 95, 105},
    ScanCodes{NamedKey::F3, 61, 86, 96, 106},        ScanCodes{NamedKey::F4, 62, 87, 97, 107},
    ScanCodes{NamedKey::F5, 63, 88, 98, 108},        ScanCodes{NamedKey::F6, 64, 89, 99, 109},
    ScanCodes{NamedKey::F7, 65, 90, 100, 110},       ScanCodes{NamedKey::F8, 66, 91, 101, 111},
    ScanCodes{NamedKey::F9, 67, 92, 102, 112},       ScanCodes{NamedKey::F10, 68, 93, 103, 113},
    ScanCodes{NamedKey::F11, 133, 135, 137, 139},    ScanCodes{NamedKey::F12, 134, 136, 138, 140},
    ScanCodes{NamedKey::BackTab, 15, 15, 148, 165},
};

// The PC scan code of each key of the main block, indexed by the characters it types
// (unshifted and shifted, US layout). Alt with that key gives 0 and this code, except the
// digit row, which the PC moves up to 120..131 for Alt.
struct AltEntry {
  // Both characters of one physical key, as a null-terminated string that is searched as a set, so
  // their order within the string does not matter.
  const char* characters;
  std::uint8_t scan;
};

// The digit row runs in keyboard order, so '1' is 120, '9' is 128 and '0' comes after it as 129,
// followed by '-' and '='. Space, Tab and Enter have no row and therefore no Alt code.
constexpr std::array kAltKeys = {
    AltEntry{"qQ", 16},  AltEntry{"wW", 17},  AltEntry{"eE", 18},  AltEntry{"rR", 19},
    AltEntry{"tT", 20},  AltEntry{"yY", 21},  AltEntry{"uU", 22},  AltEntry{"iI", 23},
    AltEntry{"oO", 24},  AltEntry{"pP", 25},  AltEntry{"[{", 26},  AltEntry{"]}", 27},
    AltEntry{"aA", 30},  AltEntry{"sS", 31},  AltEntry{"dD", 32},  AltEntry{"fF", 33},
    AltEntry{"gG", 34},  AltEntry{"hH", 35},  AltEntry{"jJ", 36},  AltEntry{"kK", 37},
    AltEntry{"lL", 38},  AltEntry{";:", 39},  AltEntry{"'\"", 40}, AltEntry{"`~", 41},
    AltEntry{"\\|", 43}, AltEntry{"zZ", 44},  AltEntry{"xX", 45},  AltEntry{"cC", 46},
    AltEntry{"vV", 47},  AltEntry{"bB", 48},  AltEntry{"nN", 49},  AltEntry{"mM", 50},
    AltEntry{",<", 51},  AltEntry{".>", 52},  AltEntry{"/?", 53},  AltEntry{"1!", 120},
    AltEntry{"2@", 121}, AltEntry{"3#", 122}, AltEntry{"4$", 123}, AltEntry{"5%", 124},
    AltEntry{"6^", 125}, AltEntry{"7&", 126}, AltEntry{"8*", 127}, AltEntry{"9(", 128},
    AltEntry{"0)", 129}, AltEntry{"-_", 130}, AltEntry{"=+", 131},
};

// Modifiers are part of each row because terminfo gives a shifted key a capability name of its
// own. The optional last value sets numbering_varies and is true just for kf13 to kf24, which are
// read here as Shift-F1 to Shift-F12: kf13 leads to scan code 84 and kf23 to 135. A new row for a
// function key past F12 needs that flag too, or its string would be taken as settled.
constexpr std::array kTerminfoKeys = {
    TerminfoKey{"kcuu1", NamedKey::Up, kNone},        TerminfoKey{"kcud1", NamedKey::Down, kNone},
    TerminfoKey{"kcub1", NamedKey::Left, kNone},      TerminfoKey{"kcuf1", NamedKey::Right, kNone},
    TerminfoKey{"khome", NamedKey::Home, kNone},      TerminfoKey{"kend", NamedKey::End, kNone},
    TerminfoKey{"kpp", NamedKey::PageUp, kNone},      TerminfoKey{"knp", NamedKey::PageDown, kNone},
    TerminfoKey{"kich1", NamedKey::Insert, kNone},    TerminfoKey{"kdch1", NamedKey::Delete, kNone},
    TerminfoKey{"kcbt", NamedKey::BackTab, kNone},
    TerminfoKey{"kf1", NamedKey::F1, kNone},          TerminfoKey{"kf2", NamedKey::F2, kNone},
    TerminfoKey{"kf3", NamedKey::F3, kNone},          TerminfoKey{"kf4", NamedKey::F4, kNone},
    TerminfoKey{"kf5", NamedKey::F5, kNone},          TerminfoKey{"kf6", NamedKey::F6, kNone},
    TerminfoKey{"kf7", NamedKey::F7, kNone},          TerminfoKey{"kf8", NamedKey::F8, kNone},
    TerminfoKey{"kf9", NamedKey::F9, kNone},          TerminfoKey{"kf10", NamedKey::F10, kNone},
    TerminfoKey{"kf11", NamedKey::F11, kNone},        TerminfoKey{"kf12", NamedKey::F12, kNone},
    // With Shift.
    TerminfoKey{"kri", NamedKey::Up, kShift},         TerminfoKey{"kind", NamedKey::Down, kShift},
    TerminfoKey{"kLFT", NamedKey::Left, kShift},      TerminfoKey{"kRIT", NamedKey::Right, kShift},
    TerminfoKey{"kHOM", NamedKey::Home, kShift},      TerminfoKey{"kEND", NamedKey::End, kShift},
    TerminfoKey{"kPRV", NamedKey::PageUp, kShift},    TerminfoKey{"kNXT", NamedKey::PageDown, kShift},
    TerminfoKey{"kIC", NamedKey::Insert, kShift},     TerminfoKey{"kDC", NamedKey::Delete, kShift},
    TerminfoKey{"kf13", NamedKey::F1, kShift, true},  TerminfoKey{"kf14", NamedKey::F2, kShift, true},
    TerminfoKey{"kf15", NamedKey::F3, kShift, true},  TerminfoKey{"kf16", NamedKey::F4, kShift, true},
    TerminfoKey{"kf17", NamedKey::F5, kShift, true},  TerminfoKey{"kf18", NamedKey::F6, kShift, true},
    TerminfoKey{"kf19", NamedKey::F7, kShift, true},  TerminfoKey{"kf20", NamedKey::F8, kShift, true},
    TerminfoKey{"kf21", NamedKey::F9, kShift, true},  TerminfoKey{"kf22", NamedKey::F10, kShift, true},
    TerminfoKey{"kf23", NamedKey::F11, kShift, true}, TerminfoKey{"kf24", NamedKey::F12, kShift, true},
    // With Ctrl.
    TerminfoKey{"kUP5", NamedKey::Up, kCtrl},         TerminfoKey{"kDN5", NamedKey::Down, kCtrl},
    TerminfoKey{"kLFT5", NamedKey::Left, kCtrl},      TerminfoKey{"kRIT5", NamedKey::Right, kCtrl},
    TerminfoKey{"kHOM5", NamedKey::Home, kCtrl},      TerminfoKey{"kEND5", NamedKey::End, kCtrl},
    TerminfoKey{"kPRV5", NamedKey::PageUp, kCtrl},    TerminfoKey{"kNXT5", NamedKey::PageDown, kCtrl},
    TerminfoKey{"kIC5", NamedKey::Insert, kCtrl},     TerminfoKey{"kDC5", NamedKey::Delete, kCtrl},
};

// A template because the two letter tables have different lengths, and the length is part of the
// type of a std::array. Any table whose entries have final_byte, key and implied will do.
template <typename Table>
std::optional<KeyWithModifiers> find_letter(const Table& table, char final_byte) {
  for (const auto& entry : table) {
    if (entry.final_byte == final_byte) return KeyWithModifiers{entry.key, entry.implied};
  }
  // An unknown letter is an ordinary result, not an error; the caller decides what becomes of the
  // sequence.
  return std::nullopt;
}

}  // namespace

Modifiers Modifiers::from_parameter(int parameter) {
  // A parameter of 1 means no modifiers, and smaller values are treated alike. Without this test 0
  // would become -1 below, whose bits are all set, and every modifier would seem to be held.
  if (parameter < 2) return {};
  int bits = parameter - 1;
  // Shift is bit 1, Alt 2, Ctrl 4 and Meta 8. Parameter 6 leaves 5, which is Shift and Ctrl;
  // parameter 9 leaves 8, which sets just alt. Bits above 8 are ignored. The order of the values
  // must follow the fields: shift, alt, ctrl.
  return {(bits & 1) != 0, (bits & 2) != 0 || (bits & 8) != 0, (bits & 4) != 0};
}

// The numbering has gaps, so 9, 10, 16, 22, 27 and 30 give nothing, as does any number past 34.
// Number 15 is F5 and 17 is F6.
std::optional<KeyWithModifiers> tilde_key(int number) {
  for (const TildeEntry& entry : kTildeKeys) {
    if (entry.number == number) return KeyWithModifiers{entry.key, entry.implied};
  }
  return std::nullopt;
}

std::optional<KeyWithModifiers> csi_letter_key(char final_byte) { return find_letter(kCsiLetterKeys, final_byte); }

std::optional<KeyWithModifiers> ss3_letter_key(char final_byte) { return find_letter(kSs3LetterKeys, final_byte); }

// Returns a bare key, since these sequences imply no modifiers.
std::optional<NamedKey> linux_function_key(char final_byte) {
  for (const auto& [letter, key] : kLinuxFunctionKeys) {
    if (letter == final_byte) return key;
  }
  return std::nullopt;
}

// Gives a character code, not a scan code: 'p' yields 48, the digit '0', and 'M' yields 13, the
// carriage return of Enter. Letters such as 'A' or 'P' give nothing, as they belong to
// ss3_letter_key.
std::optional<std::uint8_t> keypad_character(char final_byte) {
  for (const auto& [letter, character] : kKeypadCharacters) {
    if (letter == final_byte) return static_cast<std::uint8_t>(character);
  }
  return std::nullopt;
}

// Finds the row of the key, then picks one column; the order of the tests is what sets the
// precedence. F1 gives 59 alone, 84 with Shift, 94 with Ctrl, and 104 with Ctrl and Alt together.
std::uint8_t pc_scan_code(NamedKey key, Modifiers mods) {
  for (const ScanCodes& codes : kScanCodes) {
    if (codes.key != key) continue;
    if (mods.alt) return codes.alt;
    if (mods.ctrl) return codes.ctrl;
    if (mods.shift) return codes.shift;
    return codes.plain;
  }
  // A key added to NamedKey needs a row in kScanCodes as well, or it would end up here.
  return 0;  // every NamedKey has a row above
}

// The span points at a table with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const TerminfoKey> terminfo_keys() { return kTerminfoKeys; }

// Searches the character pairs, so both 'q' and 'Q' give 16, and '1' and '!' both give 120.
// Letters outside US ASCII are in no pair and give nothing.
std::optional<std::uint8_t> alt_scan_code(char c) {
  if (c == '\0') return std::nullopt;
  for (const AltEntry& entry : kAltKeys) {
    if (std::string_view(entry.characters).find(c) != std::string_view::npos) return entry.scan;
  }
  return std::nullopt;
}

}  // namespace platform::keys
