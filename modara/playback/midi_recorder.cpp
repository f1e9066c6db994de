#include "modara/playback/midi_recorder.h"

#include <algorithm>

#include "platform/run_time_error.h"
#include "platform/sound/tone_synth.h"

namespace modara {

MidiRecorder::MidiRecorder(NoteSink sink, platform::Speaker* speaker, platform::Clock* clock)
    : sink_(std::move(sink)), speaker_(speaker), clock_(clock) {}

void MidiRecorder::tone(int hz, int centiseconds) {
  // Noted as it starts, so a recording cut short by a kill still holds the note it was at.
  if (platform::is_audible(hz) && centiseconds > 0) {
    sink_(MidiNote{platform::midi_key(hz), now_, centiseconds});
  }
  now_ += std::max(centiseconds, 0);
  if (speaker_) speaker_->tone(hz, centiseconds);
}

void MidiRecorder::pause(int centiseconds) {
  now_ += std::max(centiseconds, 0);
  if (clock_) clock_->pause(centiseconds);
}

MidiRecording::MidiRecording(const std::string& path, const MidiTrackInfo& info, platform::Speaker& speaker,
                             platform::Clock& clock)
    : file_(path, info, platform::MidiFile::Publish::AsRecorded),
      recorder_([this](const MidiNote& note) { file_.append(std::span(&note, 1)); }, &speaker, &clock) {}

MidiRecording::~MidiRecording() {
  try {
    file_.finish();
  } catch (const platform::RunTimeError&) {
    // Left with its filler at the end; a destructor has nobody to report to.
  }
}

std::vector<MidiNote> record_notes(const std::function<void(platform::Speaker&, platform::Clock&)>& play) {
  std::vector<MidiNote> notes;
  MidiRecorder recorder([&notes](const MidiNote& note) { notes.push_back(note); });
  play(recorder, recorder);
  return notes;
}

void write_midi_file(const std::string& path, const MidiTrackInfo& info, const std::vector<MidiNote>& notes) {
  platform::MidiFile file(path, info, platform::MidiFile::Publish::WhenFinished);
  file.append(notes);
  file.finish();
}

}  // namespace modara
