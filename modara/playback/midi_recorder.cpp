#include "modara/playback/midi_recorder.h"

#include <algorithm>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "platform/sound/tone_synth.h"

namespace modara {

namespace {

MidiFile create_or_throw(const std::string& path) {
  std::optional<MidiFile> file = MidiFile::create(path);
  if (!file) throw platform::RunTimeError(platform::error::kCannotCreate, "Cannot create the MIDI file " + path);
  return std::move(*file);
}

[[noreturn]] void write_failed(const std::string& path) {
  throw platform::RunTimeError(platform::error::kWriteFailed, "Cannot write the MIDI file " + path);
}

}  // namespace

MidiRecorder::MidiRecorder(NoteSink sink, platform::Speaker* speaker, platform::Clock* clock)
    : sink_(std::move(sink)), speaker_(speaker), clock_(clock) {}

void MidiRecorder::tone(int hz, int centiseconds) {
  // Noted as it starts, so a recording cut short by a kill still holds the note it was at.
  if (platform::is_audible(hz) && centiseconds > 0) sink_(MidiNote{midi_key(hz), now_, centiseconds});
  now_ += std::max(centiseconds, 0);
  if (speaker_) speaker_->tone(hz, centiseconds);
}

void MidiRecorder::pause(int centiseconds) {
  now_ += std::max(centiseconds, 0);
  if (clock_) clock_->pause(centiseconds);
}

MidiRecording::MidiRecording(const std::string& path, platform::Speaker& speaker, platform::Clock& clock)
    : path_(path),
      file_(create_or_throw(path)),
      recorder_(
          [this](const MidiNote& note) {
            if (!file_.append(std::span(&note, 1))) write_failed(path_);
          },
          &speaker, &clock) {}

std::vector<MidiNote> record_notes(const std::function<void(platform::Speaker&, platform::Clock&)>& play) {
  std::vector<MidiNote> notes;
  MidiRecorder recorder([&notes](const MidiNote& note) { notes.push_back(note); });
  play(recorder, recorder);
  return notes;
}

void write_midi_file(const std::string& path, const std::vector<MidiNote>& notes) {
  MidiFile file = create_or_throw(path);
  if (!file.append(notes)) write_failed(path);
}

}  // namespace modara
