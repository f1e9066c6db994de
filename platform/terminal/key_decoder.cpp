#include "platform/terminal/key_decoder.h"

#include <charconv>
#include <vector>

#include "platform/devices.h"
#include "platform/screen/cp437.h"
#include "platform/terminal/key_sequences.h"

namespace platform {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
using key_code::kBackspace;
using key_code::kCtrlBackspace;
using key_code::kEnter;
constexpr std::uint8_t kNulScan = 3;  // the PC's Ctrl-@
// A sequence longer than this is not a key; the rest of it is skipped up to its final byte.
constexpr std::size_t kMaxSequence = 32;

bool is_parameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool is_intermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool is_final(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// rxvt ends its Shift-modified editing and function keys with '$' ("ESC [ 3 $"), which is
// otherwise an intermediate byte (as in the mode report "ESC [ ? 1 ; 2 $ y"). It ends a
// sequence only after a lone number that names such a key.
bool ends_rxvt_shifted_key(std::uint8_t b, std::string_view parameters) {
  if (b != '$' || parameters.empty()) return false;
  int number = 0;
  auto [ptr, ec] = std::from_chars(parameters.data(), parameters.data() + parameters.size(), number);
  return ec == std::errc() && ptr == parameters.data() + parameters.size() && keys::tilde_key(number).has_value();
}

// The numbers of a parameter string such as "1;5"; an empty field is 1, the default.
// Nothing when the string holds anything but digits and semicolons (private sequences).
std::optional<std::vector<int>> parse_parameters(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(';', start);
    std::string_view field = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    int value = 1;
    if (!field.empty()) {
      auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      if (ec != std::errc() || ptr != field.data() + field.size()) return std::nullopt;
    }
    numbers.push_back(value);
    if (end == std::string_view::npos) return numbers;
    start = end + 1;
  }
}

// The code-page-437 byte (128..255) that shows `c`. The control-code pictures are left out:
// a typed note sign must not become Enter.
std::optional<std::uint8_t> cp437_byte(char32_t c) {
  for (int b = 128; b < 256; ++b) {
    if (cp437::to_unicode(static_cast<std::uint8_t>(b)) == c) return static_cast<std::uint8_t>(b);
  }
  return std::nullopt;
}

std::size_t utf8_sequence_length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

KeyDecoder::KeyDecoder(std::uint8_t backspace_byte, const std::vector<DeclaredKey>& declared)
    : backspace_byte_(backspace_byte == kBackspace ? kBackspace : kCtrlBackspace) {
  learn(declared);
}

void KeyDecoder::learn(const std::vector<DeclaredKey>& declared) {
  for (const DeclaredKey& key : declared) {
    if (key.sequence.size() < 2 || key.sequence[0] != static_cast<char>(kEsc)) continue;
    // What the built-in tables make of the string: a string they read as this very key
    // needs no learning.
    KeyDecoder built_in(backspace_byte_);
    built_in.feed(key.sequence);
    std::optional<std::uint8_t> built_in_scan;
    if (!built_in.waiting() && built_in.codes_.size() == 2 && built_in.codes_[0] == 0) built_in_scan = built_in.codes_[1];
    if (built_in_scan == key.scan || (key.numbering_varies && built_in_scan)) continue;
    bool known = false;
    for (const LearnedKey& learned : learned_) known = known || learned.sequence == key.sequence;
    if (!known) learned_.push_back(LearnedKey{key.sequence, key.scan});
  }
}

void KeyDecoder::feed(std::string_view bytes) {
  for (char c : bytes) feed(static_cast<std::uint8_t>(c));
}

void KeyDecoder::feed(std::uint8_t byte) {
  if (matching_) return match_learned(byte);
  if (byte == kEsc && !learned_.empty() && (state_ == State::Ground || state_ == State::Escape)) {
    // Esc typed ahead of another key stands alone, as in escape().
    if (state_ == State::Escape) emit(kEsc);
    state_ = State::Ground;
    matching_ = true;
    match_.assign(1, static_cast<char>(kEsc));
    return;
  }
  step(byte);
}

void KeyDecoder::match_learned(std::uint8_t byte) {
  match_ += static_cast<char>(byte);
  bool prefix = false;
  for (const LearnedKey& learned : learned_) {
    if (learned.sequence == match_) {
      matching_ = false;
      match_.clear();
      emit_extended(learned.scan);
      return;
    }
    prefix = prefix || learned.sequence.starts_with(match_);
  }
  if (!prefix) replay_held_match();
}

void KeyDecoder::replay_held_match() {
  std::string held = std::move(match_);
  match_.clear();
  matching_ = false;
  step(static_cast<std::uint8_t>(held[0]));
  for (std::size_t i = 1; i < held.size(); ++i) feed(static_cast<std::uint8_t>(held[i]));
}

void KeyDecoder::step(std::uint8_t byte) {
  switch (state_) {
    case State::Ground: return ground(byte);
    case State::Escape: return escape(byte);
    case State::Csi: return csi(byte);
    case State::Overlong: return overlong(byte);
    case State::LinuxFunction: return linux_function(byte);
    case State::Ss3: return ss3(byte);
    case State::Utf8: return utf8(byte);
  }
}

void KeyDecoder::timeout() {
  // A later Esc among the held bytes may start matching again.
  while (matching_) replay_held_match();
  switch (state_) {
    case State::Ground: return;
    case State::Escape: emit(kEsc); break;
    // "ESC [" and "ESC O" with nothing after them were Alt-[ and Alt-Shift-O.
    case State::Csi:
      if (held_.empty()) emit_extended(*keys::alt_scan_code('['));
      break;
    case State::Ss3:
      if (held_.empty()) emit_extended(*keys::alt_scan_code('O'));
      break;
    case State::Overlong:
    case State::LinuxFunction: break;
    case State::Utf8: release_raw_bytes(); break;
  }
  held_.clear();
  state_ = State::Ground;
}

std::optional<std::uint8_t> KeyDecoder::next() {
  if (codes_.empty()) return std::nullopt;
  std::uint8_t code = codes_.front();
  codes_.pop_front();
  return code;
}

void KeyDecoder::emit_extended(std::uint8_t scan) {
  emit(0);
  emit(scan);
}

void KeyDecoder::ground(std::uint8_t byte) {
  if (byte == kEsc) {
    state_ = State::Escape;
  } else if (byte == 0) {
    emit_extended(kNulScan);
  } else if (byte == '\r') {
    emit(kEnter);
  } else if (byte == backspace_byte_) {
    emit(kBackspace);
  } else if (byte == kBackspace || byte == kCtrlBackspace) {
    emit(kCtrlBackspace);
  } else if (byte < 0x80) {
    emit(byte);
  } else if (std::size_t length = utf8_sequence_length(byte); length != 0) {
    held_.assign(1, static_cast<char>(byte));
    utf8_length_ = length;
    state_ = State::Utf8;
  } else {
    emit(byte);
  }
}

void KeyDecoder::escape(std::uint8_t byte) {
  held_.clear();
  if (byte == '[') {
    state_ = State::Csi;
  } else if (byte == 'O') {
    state_ = State::Ss3;
  } else if (byte == kEsc) {
    // Esc typed ahead of another key: the first one stands alone.
    emit(kEsc);
  } else if (auto scan = byte < 0x80 ? keys::alt_scan_code(static_cast<char>(byte)) : std::nullopt) {
    emit_extended(*scan);
    state_ = State::Ground;
  } else {
    // Esc followed by a key the PC has no Alt code for: both keys, in order.
    emit(kEsc);
    state_ = State::Ground;
    ground(byte);
  }
}

void KeyDecoder::csi(std::uint8_t byte) {
  if (held_.empty() && byte == '[') {
    state_ = State::LinuxFunction;
  } else if (is_final(byte) || ends_rxvt_shifted_key(byte, held_)) {
    finish_csi(static_cast<char>(byte));
  } else if (is_parameter(byte) || is_intermediate(byte)) {
    held_ += static_cast<char>(byte);
    if (held_.size() > kMaxSequence) state_ = State::Overlong;
  } else {
    abandon_and_reprocess(byte);
  }
}

void KeyDecoder::overlong(std::uint8_t byte) {
  if (is_final(byte)) {
    held_.clear();
    state_ = State::Ground;
  } else if (!is_parameter(byte) && !is_intermediate(byte)) {
    abandon_and_reprocess(byte);
  }
}

void KeyDecoder::linux_function(std::uint8_t byte) {
  state_ = State::Ground;
  if (auto key = keys::linux_function_key(static_cast<char>(byte))) {
    emit_extended(keys::pc_scan_code(*key, {}));
  } else if (byte < 0x20 || byte == 0x7F) {
    // A key pressed after a broken sequence; anything else belonged to the sequence.
    feed(byte);
  }
}

void KeyDecoder::ss3(std::uint8_t byte) {
  if (is_final(byte)) {
    finish_ss3(static_cast<char>(byte));
  } else if (is_parameter(byte)) {
    held_ += static_cast<char>(byte);
    if (held_.size() > kMaxSequence) state_ = State::Overlong;
  } else {
    abandon_and_reprocess(byte);
  }
}

void KeyDecoder::utf8(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    release_raw_bytes();
    state_ = State::Ground;
    feed(byte);
    return;
  }
  held_ += static_cast<char>(byte);
  if (held_.size() == utf8_length_) finish_utf8();
}

void KeyDecoder::finish_csi(char final_byte) {
  std::string params = std::move(held_);
  held_.clear();
  state_ = State::Ground;
  auto numbers = parse_parameters(params);
  if (!numbers) return;  // private or malformed: not a key

  // xterm: "ESC [ 1 ; m X" and "ESC [ n ; m ~". A lone number before a letter is the
  // modifier in the older form "ESC [ m X".
  std::optional<keys::KeyWithModifiers> key;
  int modifier_parameter = 1;
  keys::Modifiers suffix_modifiers;
  switch (final_byte) {
    case '~': case '^': case '$': case '@':
      if (numbers->empty() || numbers->size() > 2) return;
      key = keys::tilde_key((*numbers)[0]);
      if (numbers->size() == 2) modifier_parameter = (*numbers)[1];
      // rxvt marks modifiers with the final byte instead of a parameter.
      suffix_modifiers = {final_byte == '$' || final_byte == '@', false, final_byte == '^' || final_byte == '@'};
      break;
    default:
      if (numbers->size() > 2) return;
      key = keys::csi_letter_key(final_byte);
      if (!numbers->empty()) modifier_parameter = numbers->back();
      break;
  }
  if (!key) return;
  emit_extended(keys::pc_scan_code(
      key->key, key->implied | suffix_modifiers | keys::Modifiers::from_parameter(modifier_parameter)));
}

void KeyDecoder::finish_ss3(char final_byte) {
  std::string params = std::move(held_);
  held_.clear();
  state_ = State::Ground;
  auto numbers = parse_parameters(params);
  if (!numbers || numbers->size() > 2) return;
  if (auto key = keys::ss3_letter_key(final_byte)) {
    int modifier_parameter = numbers->empty() ? 1 : numbers->back();
    emit_extended(keys::pc_scan_code(key->key, key->implied | keys::Modifiers::from_parameter(modifier_parameter)));
  } else if (auto character = keys::keypad_character(final_byte); character && numbers->empty()) {
    emit(*character);
  }
}

void KeyDecoder::finish_utf8() {
  auto lead = static_cast<std::uint8_t>(held_[0]);
  char32_t value = lead & (0x7F >> utf8_length_);
  for (std::size_t i = 1; i < held_.size(); ++i) value = (value << 6) | (static_cast<std::uint8_t>(held_[i]) & 0x3F);
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool valid = value >= kSmallest[utf8_length_] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
  if (!valid) {
    release_raw_bytes();
  } else if (auto byte = cp437_byte(value)) {
    emit(*byte);
  }
  held_.clear();
  state_ = State::Ground;
}

void KeyDecoder::abandon_and_reprocess(std::uint8_t byte) {
  held_.clear();
  state_ = State::Ground;
  feed(byte);
}

void KeyDecoder::release_raw_bytes() {
  for (char c : held_) emit(static_cast<std::uint8_t>(c));
  held_.clear();
}

}  // namespace platform
