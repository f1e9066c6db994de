#pragma once
// A Standard MIDI File (format 0, one track) that grows a note at a time. The track's length
// is rewritten and the file flushed after every note, so whatever has been written so far
// is a complete, valid file even if the process is killed.
//
// Time runs at 1000 ticks a second (360 ticks a quarter note at 360 000 microseconds a
// quarter), so a note of 18 hundredths of a second is an eighth note of 180 ticks and every
// note starts on the exact millisecond it was played.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace modara {

inline constexpr int kMidiTicksPerQuarter = 360;
inline constexpr int kMidiMicrosecondsPerQuarter = 360000;
inline constexpr int kMidiTicksPerCentisecond = 10;
inline constexpr int kMidiVelocity = 100;

struct MidiNote {
  int key;             // MIDI note number: 60 is middle C
  std::int64_t start;  // hundredths of a second from the start of the recording
  int length;          // hundredths of a second
  friend bool operator==(const MidiNote&, const MidiNote&) = default;
};

// The MIDI note number nearest to `hz` (440 Hz is 69), within 0..127.
int midi_key(int hz);

class MidiFile {
 public:
  // Creates `path`, or empties it, holding a track with no notes yet; nothing when it cannot.
  static std::optional<MidiFile> create(const std::string& path);

  // Appends `notes`, which start in order, none before the end of the last one written;
  // false when the write fails.
  bool append(std::span<const MidiNote> notes);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  explicit MidiFile(std::unique_ptr<std::FILE, Closer> file) : file_(std::move(file)) {}
  // Writes `events` where the track's end mark stands, a new end mark after them, and the
  // track's new length.
  bool write_events(const std::vector<unsigned char>& events);

  std::unique_ptr<std::FILE, Closer> file_;
  std::int64_t track_bytes_ = 0;  // the track's events, its end mark included
  std::int64_t last_tick_ = 0;    // of the last event written
};

}  // namespace modara
