#pragma once
// Turns the bytes a terminal sends for key presses into the PC keyboard's codes: a
// character code 1..255, or 0 followed by the key's PC scan code for an extended key.
//
// The decoder is fed bytes as they arrive and queues the codes they stand for. Escape
// sequences of xterm, tmux/screen, rxvt and the Linux console become extended keys;
// sequences it does not know are dropped whole, so none of their bytes ever arrives as
// typed characters. Esc alone cannot be told from the start of a sequence by its bytes,
// so while a sequence is unfinished the decoder waits (waiting() is true) and the caller
// reports a short silence with timeout(), which completes it as Esc (or Alt-[ / Alt-O).
//
// Character keys: CR gives Enter (13); LF, which terminals send for Ctrl-J, gives 10 as on
// the PC. The byte the terminal's Backspace key sends
// (its erase character, 127 on nearly every terminal) gives 8; the other of 8 and 127 is
// what those terminals send for Ctrl-Backspace, and gives 127. ESC followed by a letter,
// digit or punctuation key is Alt with that key, as 0 and the PC scan code. A UTF-8
// character that code page 437 has arrives as its byte there (é as 130); one it lacks is
// dropped; bytes of 128 and above that are not UTF-8 arrive as themselves. NUL, which
// terminals send for Ctrl-Space and Ctrl-@, gives 0 3 as on the PC.
//
// Besides its built-in tables the decoder learns the key strings that the terminal's own
// description declares, so that a terminal whose sequences the tables lack still works.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A key string that a terminal's description declares, and the PC scan code of its key.
struct DeclaredKey {
  std::string capability;  // the terminfo name, for reports
  std::string sequence;
  std::uint8_t scan = 0;
  // Terminals read this capability differently; the built-in reading of the string, if it
  // has one, comes first.
  bool numbering_varies = false;
};

class KeyDecoder {
 public:
  // `backspace_byte` is the byte the terminal's Backspace key sends. Of `declared`, the
  // strings that start with Esc are learned: they take precedence over the built-in tables
  // (a lone control character is never taken from a key, so Backspace stays Backspace).
  explicit KeyDecoder(std::uint8_t backspace_byte = 127, const std::vector<DeclaredKey>& declared = {});

  void feed(std::uint8_t byte);
  void feed(std::string_view bytes);
  // No byte has arrived for a while: an unfinished sequence is complete as it stands.
  void timeout();
  // True while the bytes of an unfinished escape sequence or UTF-8 character are held.
  bool waiting() const { return matching_ || state_ != State::Ground; }

  // The oldest code not yet taken.
  std::optional<std::uint8_t> next();
  bool has_code() const { return !codes_.empty(); }

 private:
  // Overlong: a CSI or SS3 sequence too long to be a key, skipped up to its final byte.
  enum class State { Ground, Escape, Csi, Overlong, LinuxFunction, Ss3, Utf8 };

  struct LearnedKey {
    std::string sequence;
    std::uint8_t scan;
  };
  void learn(const std::vector<DeclaredKey>& declared);
  // The bytes since an Esc may be a learned string: held until they are one, or cannot be.
  void match_learned(std::uint8_t byte);
  // The held bytes are no learned string: the built-in tables take them.
  void replay_held_match();

  // The built-in tables.
  void step(std::uint8_t byte);
  void ground(std::uint8_t byte);
  void escape(std::uint8_t byte);
  void csi(std::uint8_t byte);
  void overlong(std::uint8_t byte);
  void linux_function(std::uint8_t byte);
  void ss3(std::uint8_t byte);
  void utf8(std::uint8_t byte);

  void finish_csi(char final_byte);
  void finish_ss3(char final_byte);
  void finish_utf8();
  // Ends the sequence held so far without a code; `byte` then starts afresh.
  void abandon_and_reprocess(std::uint8_t byte);
  void release_raw_bytes();

  void emit(std::uint8_t code) { codes_.push_back(code); }
  void emit_extended(std::uint8_t scan);

  std::uint8_t backspace_byte_;
  State state_ = State::Ground;
  std::string held_;  // parameter bytes of an escape sequence, or the bytes of a UTF-8 character
  std::size_t utf8_length_ = 0;
  std::deque<std::uint8_t> codes_;
  std::vector<LearnedKey> learned_;
  bool matching_ = false;
  std::string match_;  // the bytes held while matching_, Esc first
};

}  // namespace platform
