// Reads a recording back as a strict reader would, for the end-to-end tests:
//   modara_recording_check midi FILE [WHOLE]   the MIDI file's notes
//   modara_recording_check wav FILE [WHOLE]    the WAV file's samples
// Prints how many notes (or sounding samples, up to the last that is not silent) FILE
// holds. Given WHOLE, the file of a run that was not cut short, it also checks that FILE
// holds the start of WHOLE's notes (or samples, followed only by silence). Exits 1, saying
// why, when FILE is not a valid file of its kind or does not match.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "modara/cli/midi_reader.h"
#include "platform/sound_signal.h"

namespace {

int refuse(const std::string& why) {
  std::cerr << why << '\n';
  return 1;
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int check_midi(const std::string& path, const std::string* whole_path) {
  const std::optional<modara::testing::ReadMidi> midi = modara::testing::read_midi(bytes_of(path));
  if (!midi) return refuse(path + " is not a valid MIDI file");
  if (whole_path) {
    const std::optional<modara::testing::ReadMidi> whole = modara::testing::read_midi(bytes_of(*whole_path));
    if (!whole) return refuse(*whole_path + " is not a valid MIDI file");
    if (midi->notes.size() > whole->notes.size() ||
        !std::equal(midi->notes.begin(), midi->notes.end(), whole->notes.begin())) {
      return refuse(path + " does not hold the first notes of " + *whole_path);
    }
  }
  std::cout << midi->notes.size() << '\n';
  return 0;
}

std::optional<sound_test::Wav> strict_wav(const std::string& path) {
  std::optional<sound_test::Wav> wav = sound_test::read_wav(path);
  if (!wav || wav->riff_size != 36 + wav->data_size || wav->file_size != 44 + wav->data_size || wav->format != 1 ||
      wav->channels != 1 || wav->bits != 16) {
    return std::nullopt;
  }
  return wav;
}

int check_wav(const std::string& path, const std::string* whole_path) {
  const std::optional<sound_test::Wav> wav = strict_wav(path);
  if (!wav) return refuse(path + " is not a valid WAV file");
  const auto& samples = wav->samples;
  const auto last_sound = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
  const auto sounding = static_cast<std::size_t>(samples.rend() - last_sound);
  if (whole_path) {
    const std::optional<sound_test::Wav> whole = strict_wav(*whole_path);
    if (!whole) return refuse(*whole_path + " is not a valid WAV file");
    if (sounding > whole->samples.size() ||
        !std::equal(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(sounding), whole->samples.begin())) {
      return refuse(path + " does not hold the first samples of " + *whole_path);
    }
  }
  std::cout << sounding << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return refuse("usage: modara_recording_check midi|wav FILE [WHOLE]");
  const std::string kind = argv[1];
  const std::string whole = argc == 4 ? argv[3] : "";
  const std::string* whole_path = argc == 4 ? &whole : nullptr;
  if (kind == "midi") return check_midi(argv[2], whole_path);
  if (kind == "wav") return check_wav(argv[2], whole_path);
  return refuse("unknown kind " + kind);
}
