#pragma once
// A speaker and clock that note down what is played as MIDI notes, on the timeline the
// tones and pauses make (not the wall clock): each audible tone a note, each inaudible tone
// and each pause a gap. They may pass everything on to the devices they stand in front of.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/sound/midi_file.h"

namespace modara {

using platform::MidiNote;
using platform::MidiTrackInfo;

class MidiRecorder : public platform::Speaker, public platform::Clock {
 public:
  using NoteSink = std::function<void(const MidiNote&)>;

  // Hands each note to `sink` as it starts; plays it on `speaker` and pauses on `clock`
  // too when they are given.
  explicit MidiRecorder(NoteSink sink, platform::Speaker* speaker = nullptr, platform::Clock* clock = nullptr);

  void tone(int hz, int centiseconds) override;
  void pause(int centiseconds) override;

 private:
  NoteSink sink_;
  platform::Speaker* speaker_;
  platform::Clock* clock_;
  std::int64_t now_ = 0;  // hundredths of a second
};

// Everything the program plays, recorded into a MIDI file as it is played: the file is in
// place and valid from the start, and after every note.
class MidiRecording {
 public:
  // Starts the recording of `path`: errors as platform::MidiFile's.
  MidiRecording(const std::string& path, const MidiTrackInfo& info, platform::Speaker& speaker,
                platform::Clock& clock);
  // The recording made exact; should that fail, it stays as valid as it was.
  ~MidiRecording();
  // The recorder writes through a pointer to this object.
  MidiRecording(const MidiRecording&) = delete;
  MidiRecording& operator=(const MidiRecording&) = delete;

  platform::Speaker& speaker() { return recorder_; }
  platform::Clock& clock() { return recorder_; }

 private:
  platform::MidiFile file_;
  MidiRecorder recorder_;
};

// The notes `play` plays through a recorder, without sounding or waiting.
std::vector<MidiNote> record_notes(const std::function<void(platform::Speaker&, platform::Clock&)>& play);

// Writes `notes` as the MIDI file `path`, which appears only once it is complete: errors as
// platform::MidiFile's.
void write_midi_file(const std::string& path, const MidiTrackInfo& info, const std::vector<MidiNote>& notes);

}  // namespace modara
