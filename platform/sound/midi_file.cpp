/*
 * Turns notes and track details into the bytes of a one-track MIDI file, leaving the disk work to
 * RecordingFile. That class asks MidiLayout for the bytes around the notes: the head, the filler
 * in the spare room and the end of the track. The filler is a legal event counted in the track's
 * length, so notes can overwrite it with no change to the head. Events are timed from the one
 * before, so last_tick_ must carry over from one append to the next.
 */
#include "platform/sound/midi_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/sound/gm_instruments.h"

namespace platform {

namespace {

// The length is given because the bytes begin with a zero, at which a plain literal would seem to
// end.
constexpr std::string_view kEndOfTrack("\x00\xFF\x2F\x00", 4);
constexpr unsigned char kMeta = 0xFF;
constexpr unsigned char kTrackName = 0x03;
constexpr unsigned char kTempo = 0x51;
constexpr unsigned char kTimeSignature = 0x58;
constexpr unsigned char kKeySignature = 0x59;
// Filler: a sequencer-specific event, which players skip.
constexpr unsigned char kFiller = 0x7F;
constexpr unsigned char kNoteOn = 0x90;  // channel 1
constexpr unsigned char kNoteOff = 0x80;
constexpr unsigned char kProgram = 0xC0;
constexpr int kA4Key = 69;
constexpr double kA4Hz = 440.0;
constexpr int kHighestKey = 127;
constexpr double kSemitonesPerOctave = 12.0;
constexpr std::int64_t kLargestTrack = 0xFFFFFFFFLL;
constexpr std::int64_t kFirstSpare = 4096;

void put_be(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
}

void put_byte(std::string& out, unsigned value) { out.push_back(static_cast<char>(value)); }

// A variable-length quantity: seven bits a byte, the last without bit 7.
void put_number(std::string& out, std::uint32_t value) {
  // Five groups of seven bits hold any 32-bit value. They are gathered lowest first and written in
  // reverse: 200 becomes 81 48 in hexadecimal.
  std::array<unsigned char, 5> bytes{};
  int count = 0;
  do {
    bytes[static_cast<std::size_t>(count++)] = static_cast<unsigned char>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count-- > 0) put_byte(out, bytes[static_cast<std::size_t>(count)] | (count > 0 ? 0x80 : 0));
}

void put_delta(std::string& out, std::int64_t ticks) {
  put_number(out, static_cast<std::uint32_t>(std::clamp<std::int64_t>(ticks, 0, 0x0FFFFFFF)));
}

int number_bytes(std::int64_t value) {
  int count = 1;
  while (value >= 0x80) {
    value >>= 7;
    ++count;
  }
  return count;
}

void put_meta(std::string& out, unsigned char type, std::string_view data) {
  out += '\0';  // at once
  put_byte(out, kMeta);
  put_byte(out, type);
  put_number(out, static_cast<std::uint32_t>(data.size()));
  out += data;
}

// Filler `size` bytes long that ends in its own zeros: the head of one sequencer-specific
// event, or of two where no single event has that size (its length's own bytes jump from
// one to two at 128).
std::optional<std::string> filler_event_head(std::int64_t size) {
  for (int length_bytes = 1; length_bytes <= 4; ++length_bytes) {
    // Three bytes go on the delta time, the meta byte and the type. Size 131 leaves 127 data bytes
    // and a one-byte length; at 132 neither a one-byte nor a two-byte length comes out right, so
    // no single event has that size.
    const std::int64_t data = size - 3 - length_bytes;
    if (data >= 0 && number_bytes(data) == length_bytes) {
      std::string head("\x00", 1);
      put_byte(head, kMeta);
      put_byte(head, kFiller);
      put_number(head, static_cast<std::uint32_t>(data));
      return head;
    }
  }
  return std::nullopt;
}

class MidiLayout : public RecordingLayout {
 public:
  explicit MidiLayout(const MidiTrackInfo& info) {
    put_meta(start_, kTrackName, info.name);
    put_meta(start_, kTimeSignature, std::string_view("\x04\x02\x18\x08", 4));  // 4/4, a click a quarter
    if (info.key) {
      std::string key;
      put_byte(key, static_cast<unsigned>(static_cast<unsigned char>(std::clamp(info.key->fifths, -7, 7))));
      put_byte(key, info.key->minor ? 1 : 0);
      put_meta(start_, kKeySignature, key);
    }
    std::string tempo;
    put_be(tempo, kMidiMicrosecondsPerQuarter, 3);
    put_meta(start_, kTempo, tempo);
    start_ += '\0';
    put_byte(start_, kProgram);
    put_byte(start_, static_cast<unsigned>(std::clamp(info.program, 0, kInstrumentCount - 1)));
  }

  std::string head(std::int64_t room) const override {
    std::string out = "MThd";
    put_be(out, 6, 4);
    put_be(out, 0, 2);  // format 0
    put_be(out, 1, 2);  // one track
    put_be(out, kMidiTicksPerQuarter, 2);
    out += "MTrk";
    put_be(out, static_cast<std::uint32_t>(static_cast<std::int64_t>(start_.size()) + room +
                                           static_cast<std::int64_t>(kEndOfTrack.size())),
           4);
    return out + start_;
  }

  std::string filler_head(std::int64_t spare) const override {
    if (spare == 0) return "";
    if (std::optional<std::string> one = filler_event_head(spare)) return *one;
    // A size of 132 becomes a complete event of 4 bytes with no data, then the head of one of 128
    // with 124 data bytes; the caller adds the zeros.
    std::string two = *filler_event_head(4);
    return two.append(4 - two.size(), '\0') + filler_event_head(spare - 4).value_or("");
  }

  // Sizes 1 to 3 are too small for an event and are refused; the recording then makes more room.
  // The splits tried must match those of filler_head.
  bool fits(std::int64_t spare) const override {
    return spare == 0 || filler_event_head(spare) || (spare > 4 && filler_event_head(spare - 4));
  }

  std::string end() const override { return std::string(kEndOfTrack); }

  // Spare room as large as the body lets the notes double before the next rewrite, so whole-file
  // copies grow rarer as the recording gets longer.
  std::int64_t spare_after(std::int64_t body) const override { return std::max(kFirstSpare, body); }

  std::int64_t largest_room() const override {
    return kLargestTrack - static_cast<std::int64_t>(start_.size() + kEndOfTrack.size());
  }

 private:
  std::string start_;  // the events before the notes
};

}  // namespace

// Each octave doubles the frequency and adds 12: 880 Hz gives 69 + 12 = 81. Zero and below have no
// logarithm and give 0.
int midi_key(int hz) {
  if (hz <= 0) return 0;
  const long key = std::lround(kA4Key + kSemitonesPerOctave * std::log2(hz / kA4Hz));
  return static_cast<int>(std::clamp<long>(key, 0, kHighestKey));
}

MidiFile::MidiFile(const std::string& path, const MidiTrackInfo& info, Publish publish)
    : file_(path, "MIDI file", std::make_unique<MidiLayout>(info), publish) {}

void MidiFile::append(std::span<const MidiNote> notes) {
  if (notes.empty()) return;
  std::string events;
  std::int64_t tick = last_tick_;
  for (const MidiNote& note : notes) {
    // A start before the end of the previous note is moved up to that end, so no delta is
    // negative. A first note at 18 lasting 18 runs from tick 180 to 360.
    const std::int64_t on = std::max(note.start * kMidiTicksPerCentisecond, tick);
    const std::int64_t off = on + std::max(note.length, 0) * kMidiTicksPerCentisecond;
    const auto key = static_cast<unsigned>(std::clamp(note.key, 0, kHighestKey));
    put_delta(events, on - tick);
    put_byte(events, kNoteOn);
    put_byte(events, key);
    put_byte(events, kMidiVelocity);
    put_delta(events, off - on);
    put_byte(events, kNoteOff);
    put_byte(events, key);
    put_byte(events, 0);
    tick = off;
  }
  file_.append(events);
  // Moved on only once the file has taken the events; if append throws, it keeps its old value.
  last_tick_ = tick;
}

}  // namespace platform
