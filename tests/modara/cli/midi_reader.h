/*
 * Walks the byte string once with a shared cursor that small lambdas advance: the header chunk,
 * then one track chunk that must fill the rest of the string, then its events up to the end mark.
 * A note waits in a list of sounding notes until its release arrives, so the result lists notes in
 * order of release, not of onset. Every event needs its own status byte, and an event other than a
 * meta event, a program change or a note makes the whole read fail.
 */
#pragma once
// Reads a Standard MIDI File back, independently of the writer: its header, its tempo and
// its notes with their times in ticks. A file that breaks the format reads as nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modara::testing {

// Equality takes in both times and the velocity as well as the key. The channel is not kept,
// because the reader masks it off the status byte.
struct ReadNote {
  int key;
  std::int64_t on;  // ticks from the start
  std::int64_t off;
  int velocity;
  friend bool operator==(const ReadNote&, const ReadNote&) = default;
};

struct ReadMidi {
  int format = -1;
  int tracks = 0;
  int division = 0;
  // The optional fields stay empty when the track has no such event; a repeated event overwrites
  // the earlier value.
  std::optional<int> tempo;  // microseconds a quarter note
  std::optional<int> program;
  std::optional<std::string> track_name;
  std::optional<std::vector<int>> time_signature;  // numerator, power of two, clocks, 32nds
  std::optional<std::pair<int, bool>> key_signature;  // fifths (negative: flats), minor
  bool ended = false;  // the track closes with its end mark, and nothing follows it
  std::vector<ReadNote> notes;
};

inline std::optional<ReadMidi> read_midi(const std::string& bytes) {
  std::size_t at = 0;
  auto has = [&](std::size_t n) { return at + n <= bytes.size(); };
  // Reads without a bounds check, as does number below, so has() must come first.
  auto byte = [&]() -> int { return static_cast<unsigned char>(bytes[at++]); };
  auto number = [&](int n) {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = (value << 8) | static_cast<std::uint32_t>(byte());
    return value;
  };
  // A variable-length quantity: seven bits a byte, at most four bytes.
  auto quantity = [&]() -> std::optional<std::uint32_t> {
    // The high bit says that another byte follows: 0x81 0x48 gives (1 << 7) | 72 = 200.
    std::uint32_t value = 0;
    for (int count = 0; count < 4; ++count) {
      if (!has(1)) return std::nullopt;
      const int b = byte();
      value = (value << 7) | static_cast<std::uint32_t>(b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    return std::nullopt;
  };
  auto tag = [&](const char* expected) {
    if (!has(4) || bytes.compare(at, 4, expected) != 0) return false;
    at += 4;
    return true;
  };

  ReadMidi midi;
  if (!tag("MThd") || !has(10) || number(4) != 6) return std::nullopt;
  midi.format = static_cast<int>(number(2));
  midi.tracks = static_cast<int>(number(2));
  midi.division = static_cast<int>(number(2));
  if (!tag("MTrk") || !has(4)) return std::nullopt;
  const std::uint32_t length = number(4);
  const std::size_t end = at + length;
  // Rejects a cut-off track as well as a second track or stray bytes after the first.
  if (end != bytes.size()) return std::nullopt;

  std::int64_t now = 0;
  std::vector<ReadNote> sounding;
  while (at < end) {
    const std::optional<std::uint32_t> delta = quantity();
    if (!delta) return std::nullopt;
    now += *delta;
    if (!has(1)) return std::nullopt;
    const int status = byte();
    if (status == 0xFF) {
      if (!has(1)) return std::nullopt;
      const int type = byte();
      const std::optional<std::uint32_t> length = quantity();
      if (!length || !has(*length)) return std::nullopt;
      const std::size_t data = at;
      // Skipping the data up front lets unknown meta events pass; the tempo branch steps back and
      // reads its three bytes to the same place.
      at += *length;
      if (type == 0x51 && *length == 3) {
        at = data;
        midi.tempo = static_cast<int>(number(3));
      } else if (type == 0x03) {
        midi.track_name = bytes.substr(data, *length);
      } else if (type == 0x58 && *length == 4) {
        midi.time_signature = std::vector<int>(bytes.begin() + static_cast<std::ptrdiff_t>(data),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(at));
      } else if (type == 0x59 && *length == 2) {
        midi.key_signature = std::pair(static_cast<int>(static_cast<signed char>(bytes[data])), bytes[data + 1] != 0);
      } else if (type == 0x2F && *length != 0) {
        return std::nullopt;
      }
      if (type == 0x2F) {
        midi.ended = at == end;
        break;
      }
    } else if ((status & 0xF0) == 0xC0) {
      if (!has(1)) return std::nullopt;
      midi.program = byte();
    } else if ((status & 0xF0) == 0x90 || (status & 0xF0) == 0x80) {
      if (!has(2)) return std::nullopt;
      const int key = byte();
      const int velocity = byte();
      if ((status & 0xF0) == 0x90 && velocity > 0) {
        sounding.push_back(ReadNote{key, now, -1, velocity});
      } else {
        // A note-on with velocity 0 lands here too. The oldest sounding note of the key is closed;
        // a release that matches none is ignored.
        for (auto it = sounding.begin(); it != sounding.end(); ++it) {
          if (it->key != key) continue;
          it->off = now;
          midi.notes.push_back(*it);
          sounding.erase(it);
          break;
        }
      }
    } else {
      return std::nullopt;
    }
  }
  // A note still sounding at the end mark fails the read.
  if (!midi.ended || !sounding.empty()) return std::nullopt;
  return midi;
}

}  // namespace modara::testing
