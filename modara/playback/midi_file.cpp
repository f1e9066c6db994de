/*
 * Writes notes to a MIDI file that is brought up to date by each append. create lays down the
 * headers and the opening events, append turns notes into on and off events, and both rely on
 * write_events to replace the end mark and correct the track's length. track_bytes_ locates the
 * end mark and last_tick_ is the time the next delta counts from; each advances only once the
 * write has succeeded.
 */
#include "modara/playback/midi_file.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace modara {

namespace {

constexpr long kHeaderBytes = 14;                  // "MThd", its length, format, tracks, division
constexpr long kTrackLengthAt = kHeaderBytes + 4;  // after "MTrk"
// The length stands at byte 18 and the events start at byte 22. file_start must write exactly
// these 22 bytes, or the seeks in write_events land in the wrong place.
constexpr long kTrackEventsAt = kTrackLengthAt + 4;
constexpr std::array<unsigned char, 4> kEndOfTrack = {0x00, 0xFF, 0x2F, 0x00};
constexpr unsigned char kNoteOn = 0x90;  // channel 1
constexpr unsigned char kNoteOff = 0x80;
constexpr unsigned char kProgram = 0xC0;
constexpr unsigned char kSquareLead = 80;  // General MIDI "Lead 1 (square)": the speaker's tone
constexpr int kA4Key = 69;
constexpr double kA4Hz = 440.0;
constexpr int kHighestKey = 127;
constexpr double kSemitonesPerOctave = 12.0;

// Most significant byte first, as MIDI files need: 360 in two bytes is 0x01 0x68.
void put_be(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A delta time as a variable-length quantity: seven bits a byte, the last without bit 7.
void put_delta(std::vector<unsigned char>& out, std::int64_t ticks) {
  // The upper limit is 28 bits, the most that four groups of seven can hold, so `bytes` cannot
  // overflow.
  auto value = static_cast<std::uint32_t>(std::clamp<std::int64_t>(ticks, 0, 0x0FFFFFFF));
  std::array<unsigned char, 4> bytes{};
  int count = 0;
  // Runs at least once, so a delta of zero still gives one byte.
  do {
    bytes[static_cast<std::size_t>(count++)] = static_cast<unsigned char>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  // The groups were collected lowest first and go out in reverse: 180 becomes 0x81 0x34.
  while (count-- > 0) {
    out.push_back(static_cast<unsigned char>(bytes[static_cast<std::size_t>(count)] | (count > 0 ? 0x80 : 0)));
  }
}

std::vector<unsigned char> file_start() {
  std::vector<unsigned char> out = {'M', 'T', 'h', 'd'};
  // The 6 is the size in bytes of the three two-byte fields after it.
  put_be(out, 6, 4);
  put_be(out, 0, 2);  // format 0
  put_be(out, 1, 2);  // one track
  put_be(out, kMidiTicksPerQuarter, 2);
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  put_be(out, 0, 4);  // the track's length, written once its events are
  return out;
}

// The tempo and the instrument, at the start of the track.
std::vector<unsigned char> track_start() {
  std::vector<unsigned char> out = {0x00, 0xFF, 0x51, 0x03};
  put_be(out, kMidiMicrosecondsPerQuarter, 3);
  out.insert(out.end(), {0x00, kProgram, kSquareLead});
  return out;
}

}  // namespace

int midi_key(int hz) {
  // The logarithm below needs a positive frequency. For 261 Hz it leads to about 59.96, which
  // rounds to key 60.
  if (hz <= 0) return 0;
  const long key = std::lround(kA4Key + kSemitonesPerOctave * std::log2(hz / kA4Hz));
  return static_cast<int>(std::clamp<long>(key, 0, kHighestKey));
}

std::optional<MidiFile> MidiFile::create(const std::string& path) {
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "wb"));
  if (!file) return std::nullopt;
  const std::vector<unsigned char> start = file_start();
  // A failure from here on closes the file through its owner but leaves it on disk.
  if (std::fwrite(start.data(), 1, start.size(), file.get()) != start.size()) return std::nullopt;
  MidiFile midi(std::move(file));
  if (!midi.write_events(track_start())) return std::nullopt;
  return midi;
}

bool MidiFile::append(std::span<const MidiNote> notes) {
  if (notes.empty()) return true;
  std::vector<unsigned char> events;
  // A local copy, so that a failed write leaves last_tick_ matching the last notes recorded.
  std::int64_t tick = last_tick_;
  for (const MidiNote& note : notes) {
    // A note that starts too early is moved up to the end of the one before, since a delta cannot
    // be negative: after tick 180, a start of 17 hundredths becomes 180, not 170. Its length is
    // kept, so it ends later too.
    const std::int64_t on = std::max(note.start * kMidiTicksPerCentisecond, tick);
    const std::int64_t off = on + std::max(note.length, 0) * kMidiTicksPerCentisecond;
    const auto key = static_cast<unsigned char>(std::clamp(note.key, 0, kHighestKey));
    put_delta(events, on - tick);
    events.insert(events.end(), {kNoteOn, key, static_cast<unsigned char>(kMidiVelocity)});
    put_delta(events, off - on);
    events.insert(events.end(), {kNoteOff, key, 0});
    tick = off;
  }
  if (!write_events(events)) return false;
  last_tick_ = tick;
  return true;
}

bool MidiFile::write_events(const std::vector<unsigned char>& events) {
  // The new events go over the old end mark; the new end mark follows them.
  const std::int64_t events_end = track_bytes_ == 0 ? 0 : track_bytes_ - static_cast<std::int64_t>(kEndOfTrack.size());
  std::vector<unsigned char> bytes = events;
  bytes.insert(bytes.end(), kEndOfTrack.begin(), kEndOfTrack.end());
  // The opening events take 10 bytes, so the first length is 14 with the end mark. A following
  // 9-byte note starts at offset 10 and makes it 10 + 9 + 4 = 23.
  const std::int64_t new_length = events_end + static_cast<std::int64_t>(bytes.size());
  std::vector<unsigned char> length;
  put_be(length, static_cast<std::uint32_t>(new_length), 4);
  std::FILE* file = file_.get();
  // The events go before the length that counts them, and the first step to fail stops the rest.
  const bool written = std::fseek(file, kTrackEventsAt + static_cast<long>(events_end), SEEK_SET) == 0 &&
                       std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fseek(file, kTrackLengthAt, SEEK_SET) == 0 &&
                       std::fwrite(length.data(), 1, length.size(), file) == length.size() && std::fflush(file) == 0;
  // Left unchanged on failure, so the next call writes from the same place again.
  if (written) track_bytes_ = new_length;
  return written;
}

}  // namespace modara
