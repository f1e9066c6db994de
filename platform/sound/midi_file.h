#pragma once
// A Standard MIDI File (format 0, one track) written a note at a time as a recording (see
// recording_file.h): valid at every instant, exact once finished.
//
// The track starts with its name, a time signature of 4/4, a key signature when one is
// given, the tempo and the instrument. Time runs at 1000 ticks a second (360 ticks a
// quarter note at 360 000 microseconds a quarter), so a note of 18 hundredths of a second
// is an eighth note of 180 ticks and every note starts on the exact millisecond it was
// played.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/sound/recording_file.h"

namespace platform {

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

struct MidiKeySignature {
  int fifths;  // -7..7, negative = flats
  bool minor;
};

// General MIDI "Lead 1 (square)": the speaker's tone.
inline constexpr int kSquareLeadProgram = 80;

// What the track says about itself before its notes.
struct MidiTrackInfo {
  std::string name;  // the track's name, as text
  std::optional<MidiKeySignature> key;
  int program = kSquareLeadProgram;  // the General MIDI instrument (0-127) it is played on
};

// The MIDI note number nearest to `hz` (440 Hz is 69), within 0..127.
int midi_key(int hz);

class MidiFile {
 public:
  using Publish = RecordingFile::Publish;

  // Starts the file with a track that has no notes yet: errors as RecordingFile's, naming
  // it a "MIDI file".
  MidiFile(const std::string& path, const MidiTrackInfo& info, Publish publish);

  // Appends `notes`, which start in order, none before the end of the last one written:
  // 1106 with the reason when the file cannot take them.
  void append(std::span<const MidiNote> notes);
  // The file exact and under its name.
  void finish() { file_.finish(); }

 private:
  RecordingFile file_;
  std::int64_t last_tick_ = 0;  // of the last event written
};

}  // namespace platform
