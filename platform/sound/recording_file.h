#pragma once
// A recording: a file that grows while it is recorded and is a whole, valid file of its
// format at every instant, so that a kill between any two system calls leaves a file that
// a strict reader accepts, holding everything recorded before it.
//
// The file holds its format's head, the body recorded so far, spare room that the format
// reads as filler (a MIDI meta event nothing plays, the silence at the end of a WAV's
// samples), and the format's end. An append writes the new body bytes over the front of
// the spare room together with the smaller filler's own header: one write, so the file is
// valid before it and after it. When the room runs out, a copy with more room is made as a
// file without a name and put in place of the old one by a rename; finish() does the same
// with no room left over, so a finished file is exact.
//
// Two ways to publish:
// - AsRecorded: the file is in place from the start and every append shows in it. It is
//   locked while recorded, and a second recording of the same file fails, naming it as in
//   use.
// - WhenFinished: nothing appears under the name until finish(), which renames the whole
//   file over it at once; a run that fails or is killed before leaves the old file as it was.
// Only a kill landing exactly between the two calls that name a copy (a link to a name of
// its own, then the rename over the file) can leave that copy's name behind; every signal
// that can be caught is held off across them.
//
// A path naming something other than a regular file (a device such as /dev/null or
// /dev/full, a pipe) is written in place.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// What a format puts around the body. Sizes are in bytes.
class RecordingLayout {
 public:
  virtual ~RecordingLayout() = default;
  // The bytes before the body, when the body and the spare room take `room` together.
  virtual std::string head(std::int64_t room) const = 0;
  // The first bytes of filler `spare` long; the rest of it is zero bytes. Empty when
  // zero bytes are filler enough.
  virtual std::string filler_head(std::int64_t spare) const = 0;
  // Whether filler exactly `spare` long can be written.
  virtual bool fits(std::int64_t spare) const = 0;
  // The bytes after the filler that end the file.
  virtual std::string end() const = 0;
  // The spare room to leave when the room runs out with `body` bytes recorded.
  virtual std::int64_t spare_after(std::int64_t body) const = 0;
  // The most that room may be.
  virtual std::int64_t largest_room() const = 0;
};

class RecordingFile {
 public:
  enum class Publish { AsRecorded, WhenFinished };

  // Starts the recording of `path` with an empty body. `what` names the kind of file in
  // messages ("MIDI file"). Error 1105, naming the file with the system's reason, when it
  // cannot be created or another program records it; 1106 when it cannot be written.
  RecordingFile(const std::string& path, std::string what, std::unique_ptr<RecordingLayout> layout,
                Publish publish);
  // Closes the file as it is: valid, though with its spare room, unless finished.
  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  // Adds `bytes` to the body: 1106 with the reason when the file cannot take them.
  void append(std::string_view bytes);
  // Adds that many zero bytes, which the spare room already holds.
  void append_zeros(std::int64_t count);
  // Leaves the file exact, with no spare room, and under its name: 1106 on failure.
  void finish();

  std::int64_t body_bytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
