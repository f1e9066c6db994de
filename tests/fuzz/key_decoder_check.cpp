// Whatever bytes a terminal sends, the decoder never faults; and a complete CSI or SS3
// sequence, known or not, is one key or nothing, never bytes that arrive as typed keys.
#include <vector>

#include "byte_reader.h"
#include "fuzz_checks.h"
#include "platform/terminal/key_decoder.h"

namespace modara::fuzz {

namespace {

constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kPause = 0xFF;  // in the byte stream: no byte for a while

std::vector<std::uint8_t> drain(platform::KeyDecoder& decoder) {
  std::vector<std::uint8_t> codes;
  while (std::optional<std::uint8_t> code = decoder.next()) codes.push_back(*code);
  return codes;
}

// A sequence built from `in`: parameter bytes (0x30-0x3F), for CSI intermediate bytes
// (0x20-0x2F), and a final byte (0x40-0x7E). A '$' is left out of the intermediates unless a private
// marker starts the parameters: rxvt ends its shifted keys with a '$', so "ESC [ 2 $" is a
// key of its own there and what follows it is typed.
std::string complete_sequence(ByteReader& in, char introducer) {
  std::string seq{static_cast<char>(kEsc), introducer};
  const int params = in.byte() % 40;  // past any length limit of the decoder
  for (int i = 0; i < params; ++i) seq += static_cast<char>(0x30 + in.byte() % 16);
  const bool private_marker = params > 0 && seq[2] >= '<';
  const int intermediates = introducer == '[' ? in.byte() % 3 : 0;
  for (int i = 0; i < intermediates; ++i) {
    char c = static_cast<char>(0x20 + in.byte() % 16);
    if (c == '$' && !private_marker) c = ' ';
    seq += c;
  }
  seq += static_cast<char>(0x40 + in.byte() % 63);
  return seq;
}

std::string shown(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) out += (c >= 0x20 && c < 0x7F) ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c);
  return out;
}

}  // namespace

Problem check_key_decoder(const std::uint8_t* data, std::size_t size) {
  {
    platform::KeyDecoder decoder;
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == kPause) {
        decoder.timeout();
      } else {
        decoder.feed(data[i]);
      }
      (void)drain(decoder);
    }
    decoder.timeout();
    (void)drain(decoder);
    if (decoder.waiting()) return "the decoder still waits after a pause";
  }
  ByteReader in(data, size);
  const std::string seq = complete_sequence(in, (in.byte() & 1) ? 'O' : '[');
  platform::KeyDecoder decoder;
  decoder.feed(seq);
  decoder.timeout();
  const std::vector<std::uint8_t> codes = drain(decoder);
  // The application keypad sends its keys as SS3 sequences ("ESC O r" is the 2 key), so
  // there one character code is one key as well.
  const bool keypad_key = seq[1] == 'O' && codes.size() == 1;
  const bool one_key_or_none = codes.empty() || (codes.size() == 2 && codes[0] == 0) || keypad_key;
  if (!one_key_or_none) {
    return "the sequence " + shown(seq) + " gave " + std::to_string(codes.size()) + " codes, first " +
           std::to_string(codes[0]);
  }
  return std::nullopt;
}

}  // namespace modara::fuzz
