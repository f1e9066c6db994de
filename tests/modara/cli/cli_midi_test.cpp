// MIDI export: the notes as the program plays them, read back from the file; the
// recording of the full-screen program, valid after every note; and modara play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "modara/cli/cli_fixture.h"
#include "modara/cli/midi_reader.h"
#include "modara/playback/midi_recorder.h"
#include "platform/caught_error.h"
#include "modara/screen/session_fixture.h"

namespace {

using modara::testing::Cli;
using modara::testing::kEnter;
using modara::testing::kEsc;
using modara::testing::read_midi;
using modara::testing::ReadMidi;
using modara::testing::ReadNote;
using modara::MidiTrackInfo;

constexpr int kTicksPerNote = 180;  // 0.18 s at a millisecond a tick

// Notes of `keys`, one after another from `start`, each `length` ticks.
std::vector<ReadNote> in_a_row(const std::vector<int>& keys, std::int64_t start = 0, int length = kTicksPerNote) {
  std::vector<ReadNote> notes;
  for (int key : keys) {
    notes.push_back(ReadNote{key, start, start + length, 100});
    start += length;
  }
  return notes;
}

class Midi : public Cli {
 protected:
  // The notes of the MIDI file written; a file that does not read back fails the test.
  std::vector<ReadNote> midi_notes() const {
    const std::optional<ReadMidi> midi = midi_file();
    EXPECT_TRUE(midi) << "out.mid is not a valid MIDI file";
    return midi ? midi->notes : std::vector<ReadNote>{};
  }
  std::optional<ReadMidi> midi_file() const { return read_midi(folder.read("out.mid")); }
  bool midi_written() const { return std::filesystem::exists(folder.path("out.mid")); }
  std::string midi_path() const { return folder.path("out.mid"); }
};

TEST_F(Midi, ShowWritesTheNotesAsTheyArePlayed) {
  ASSERT_EQ(run({"show", "scale", "Major", "D", "--midi", midi_path()}), 0) << errors();
  const std::optional<ReadMidi> midi = midi_file();
  ASSERT_TRUE(midi);
  EXPECT_EQ(midi->format, 0);
  EXPECT_EQ(midi->tracks, 1);
  EXPECT_EQ(midi->division, 360);  // ticks a quarter note
  EXPECT_EQ(midi->tempo, 360000);  // so a tick is a millisecond, a note an eighth
  EXPECT_EQ(midi->program, 80);    // the square-wave lead: the speaker's sound
  // D above middle C on the ladder is MIDI note 74.
  EXPECT_EQ(midi->notes, in_a_row({74, 76, 78, 79, 81, 83, 85, 86}));
  EXPECT_NE(output().find("Major scale of D"), std::string::npos);
}

TEST_F(Midi, LowAndSlowAsThePlayerHasThem) {
  ASSERT_EQ(run({"show", "chord", "Major", "C", "--midi", midi_path(), "-l"}), 0);
  EXPECT_EQ(midi_notes(), in_a_row({60, 64, 67}));
  ASSERT_EQ(run({"show", "chord", "Major", "C", "--midi=" + midi_path(), "-s"}), 0);
  EXPECT_EQ(midi_notes(), in_a_row({72, 76, 79}, 0, 2 * kTicksPerNote));
  // On the subcommands the two combine: an octave lower and twice as long.
  ASSERT_EQ(run({"show", "chord", "Major", "C", "--midi", midi_path(), "-s", "-l"}), 0);
  EXPECT_EQ(midi_notes(), in_a_row({60, 64, 67}, 0, 2 * kTicksPerNote));
}

TEST_F(Midi, RestsAndSilentNotesAreGapsAndKeysFollowOneAnother) {
  ASSERT_EQ(run({"show", "song", "Little Tune", "C", "--midi", midi_path()}), 0);
  // C, a rest, E, the silent "Bad" marker, G.
  EXPECT_EQ(midi_notes(), (std::vector<ReadNote>{{72, 0, 180, 100}, {76, 360, 540, 100}, {79, 720, 900, 100}}));

  ASSERT_EQ(run({"show", "song", "Tiny", "--midi", midi_path()}), 0);
  const std::vector<ReadNote> notes = midi_notes();
  ASSERT_EQ(notes.size(), 24u);
  for (std::size_t key = 0; key < 12; ++key) {
    // Two notes a key, and a note's length of silence before the next key.
    const std::int64_t start = static_cast<std::int64_t>(key) * 3 * kTicksPerNote;
    EXPECT_EQ(notes[2 * key].on, start);
    EXPECT_EQ(notes[2 * key].key, 79 + static_cast<int>(key));
    EXPECT_EQ(notes[2 * key + 1].on, start + kTicksPerNote);
  }
}

TEST_F(Midi, NothingIsWrittenBeforeTheArgumentsAreKnownGood) {
  const std::vector<std::vector<std::string>> bad = {{"show", "scale", "Nothing", "C"},
                                                     {"show", "scale", "Major", "H"},
                                                     {"show", "scales", "Major"},
                                                     {"play", "scale", "Ma"},
                                                     {"show", "scale", "Major", "--bad"}};
  for (std::vector<std::string> args : bad) {
    args.insert(args.end(), {"--midi", midi_path()});
    EXPECT_EQ(run(args), 2) << args[2];
    EXPECT_FALSE(midi_written()) << args[2];
  }
  std::filesystem::remove(folder.path("scales.dat"));
  EXPECT_EQ(error_number_of([&] { run({"show", "scale", "Major", "--midi", midi_path()}); }), 1101);
  EXPECT_FALSE(midi_written());
}

TEST_F(Midi, AFileThatCannotBeCreatedIsARunTimeError) {
  const std::optional<platform::RunTimeError> e = caught_error([&] {
    run({"show", "scale", "Major", "--midi", folder.path("no/such/folder.mid")});
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), 1105);
  EXPECT_NE(std::string(e->what()).find("folder.mid"), std::string::npos);
}

TEST_F(Midi, TheRecordingIsCompleteAfterEveryNote) {
  platform::VirtualClock inner_clock;
  platform::RecordingSpeaker inner_speaker(inner_clock);
  modara::MidiRecording recording(midi_path(), {"Session", std::nullopt}, inner_speaker, inner_clock);
  std::optional<ReadMidi> empty = midi_file();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->notes.empty());

  recording.clock().pause(18);
  recording.speaker().tone(523, 18);
  EXPECT_EQ(midi_notes(), in_a_row({72}, 180));
  recording.speaker().tone(32767, 18);  // silent: a gap
  recording.speaker().tone(262, 36);
  EXPECT_EQ(midi_notes(), (std::vector<ReadNote>{{72, 180, 360, 100}, {60, 540, 900, 100}}));
  // Everything went on to the devices behind the recording.
  EXPECT_EQ(inner_speaker.tones().size(), 3u);
  EXPECT_EQ(inner_clock.now(), 18 + 18 + 18 + 36);
}

TEST_F(Midi, TheTrackNamesItselfAndCarriesTheTimeAndKeySignatures) {
  ASSERT_EQ(run({"show", "scale", "Harmonic Minor", "Eb", "--midi", midi_path()}), 0) << errors();
  std::optional<ReadMidi> midi = midi_file();
  ASSERT_TRUE(midi);
  EXPECT_EQ(midi->track_name, "Harmonic Minor scale of D#/Eb");
  EXPECT_EQ(midi->time_signature, (std::vector<int>{4, 2, 24, 8}));  // 4/4
  EXPECT_EQ(midi->key_signature, std::pair(-6, true));  // Eb minor's six flats, as the notes are spelled
  ASSERT_EQ(run({"show", "chord", "Major", "--midi", midi_path()}), 0) << errors();
  EXPECT_EQ(midi_file()->track_name, "Major chord in every key");
  EXPECT_EQ(midi_file()->key_signature, std::nullopt);  // no one key

  // Each scale or chord in one key carries the signature of its spelling; songs and riffs none.
  struct Case {
    std::vector<std::string> args;
    std::optional<std::pair<int, bool>> key_signature;
  };
  const std::vector<Case> cases = {
      {{"show", "chord", "major", "Db"}, std::pair(-5, false)},
      {{"show", "chord", "major", "C#"}, std::pair(7, false)},
      {{"play", "chord", "minor", "A", "-q"}, std::pair(0, true)},
      {{"show", "scale", "major", "F#"}, std::pair(6, false)},
      {{"show", "song", "Little Tune", "D"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--midi", midi_path()});
    ASSERT_EQ(run(args), 0) << errors();
    ASSERT_TRUE(midi_file()) << c.args[2];
    EXPECT_EQ(midi_file()->key_signature, c.key_signature) << c.args[2] << " " << c.args[3];
  }

  const std::vector<platform::MidiKeySignature> keys = {{-3, true}, {7, false}, {-7, false}, {0, true}};
  for (const platform::MidiKeySignature& key : keys) {
    modara::write_midi_file(midi_path(), {"Keyed", key}, {{60, 0, 18}});
    midi = midi_file();
    ASSERT_TRUE(midi) << key.fifths;
    EXPECT_EQ(midi->key_signature, std::pair(key.fifths, key.minor));
    EXPECT_EQ(midi->track_name, "Keyed");
    EXPECT_EQ(midi->notes, in_a_row({60}));
  }
}

// Played in a voice, the file names that voice's instrument in place of the square lead.
TEST_F(Midi, AVoiceIsTheInstrumentOfTheFile) {
  for (const auto& [voice, program] : std::vector<std::pair<std::string, int>>{{"nylon-guitar", 24}, {"0", 0}}) {
    ASSERT_EQ(run({"play", "chord", "major", "C", "-q", "--voice", voice, "--midi", midi_path()}), 0) << errors();
    ASSERT_TRUE(midi_file());
    EXPECT_EQ(midi_file()->program, program) << voice;
  }
}

// The process's file-size limit at `bytes` while it lives, with SIGXFSZ ignored so that a
// write past it fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_;
};

TEST_F(Midi, AWriteThatFailsIs1106WithTheReasonAndLeavesThePreviousFileAsItWas) {
  const std::string previous = folder.write("out.mid", "the previous file");
  struct Case {
    std::string target;
    rlim_t limit;
    int reason;
  };
  const std::vector<Case> cases = {{"/dev/full", RLIM_INFINITY, ENOSPC}, {previous, 200, EFBIG}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::optional<platform::RunTimeError> e;
    {
      FileSizeLimit limit(c.limit);
      e = caught_error([&] { run({"show", "scale", "Major", "--midi", c.target}); });
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), 1106);
    EXPECT_NE(std::string(e->what()).find(c.target + "\": " + std::strerror(c.reason)), std::string::npos)
        << e->what();
    EXPECT_EQ(folder.read("out.mid"), "the previous file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.dir()), {}), 5) << "a stray file is left";
  }
}

// The file is written anew and renamed into place; a link to it stays a link, and the file
// keeps its permissions.
TEST_F(Midi, ALinkToTheFileIsFollowedAndStaysAndTheFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  fs::permissions(folder.write("real.mid", "the previous file"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real.mid", midi_path());
  ASSERT_EQ(run({"show", "chord", "Major", "C", "--midi", midi_path()}), 0) << errors();
  EXPECT_TRUE(fs::is_symlink(midi_path()));
  EXPECT_EQ(midi_notes(), in_a_row({72, 76, 79}));
  EXPECT_EQ(fs::status(folder.path("real.mid")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Midi, ARecordingIsValidAfterEveryNoteAndExactOnceItEnds) {
  std::vector<ReadNote> expected;
  std::size_t exact_size = 0;
  {
    platform::VirtualClock inner_clock;
    platform::RecordingSpeaker inner_speaker(inner_clock);
    modara::MidiRecording recording(midi_path(), {"Session", std::nullopt}, inner_speaker, inner_clock);
    // Enough notes to outgrow the room the file starts with, several times over.
    for (int i = 0; i < 1500; ++i) {
      const int key = 40 + i % 50;
      recording.speaker().tone(static_cast<int>(440 * std::pow(2.0, (key - 69) / 12.0) + 0.5), 18);
      expected.push_back(ReadNote{key, i * 180, i * 180 + 180, 100});
      if (i % 97 == 0 || i > 1490) {
        ASSERT_EQ(midi_notes(), expected) << "after note " << i;
      }
    }
    // The headers, the events before the notes, nine bytes a note, the end.
    exact_size = 22 + 29 + expected.size() * 9 + 4;
    EXPECT_GT(folder.read("out.mid").size(), exact_size) << "room kept ready while recording";
  }
  EXPECT_EQ(midi_notes(), expected);
  EXPECT_EQ(folder.read("out.mid").size(), exact_size);
}

TEST_F(Midi, ASecondRecordingOfTheSameFileFailsNamingItAsInUse) {
  platform::VirtualClock clock;
  platform::RecordingSpeaker speaker(clock);
  std::optional<modara::MidiRecording> first(std::in_place, midi_path(), MidiTrackInfo{"One", std::nullopt}, speaker,
                                              clock);
  first->speaker().tone(262, 18);
  const std::optional<platform::RunTimeError> e = caught_error([&] {
    modara::MidiRecording second(midi_path(), {"Two", std::nullopt}, speaker, clock);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), 1105);
  EXPECT_EQ(std::string(e->what()), "Cannot record into the MIDI file \"" + midi_path() +
                                        "\": it is in use by another program");
  first->speaker().tone(330, 18);
  EXPECT_EQ(midi_notes(), in_a_row({60, 64}));
  first.reset();
  modara::MidiRecording third(midi_path(), {"Three", std::nullopt}, speaker, clock);
  EXPECT_EQ(midi_file()->track_name, "Three");
}

TEST_F(Midi, WholeFilesWrittenAtOnceReplaceOneAnotherWhole) {
  platform::MidiFile first(midi_path(), {"First", std::nullopt}, platform::MidiFile::Publish::WhenFinished);
  platform::MidiFile second(midi_path(), {"Second", std::nullopt}, platform::MidiFile::Publish::WhenFinished);
  const std::vector<platform::MidiNote> notes = {{60, 0, 18}, {64, 18, 18}};
  first.append(notes);
  second.append(std::span(notes).first(1));
  EXPECT_FALSE(midi_written()) << "nothing under the name before it is complete";
  second.finish();
  EXPECT_EQ(midi_file()->track_name, "Second");
  first.finish();
  EXPECT_EQ(midi_file()->track_name, "First");
  EXPECT_EQ(midi_notes(), in_a_row({60, 64}));
}

TEST_F(Midi, ARecordingPastTheFileSizeLimitIs1106WithTheReason) {
  platform::VirtualClock clock;
  platform::RecordingSpeaker speaker(clock);
  FileSizeLimit limit(6000);
  modara::MidiRecording recording(midi_path(), {"Session", std::nullopt}, speaker, clock);
  const std::optional<platform::RunTimeError> e = caught_error([&] {
    for (int i = 0; i < 1000; ++i) recording.speaker().tone(262, 18);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), 1106);
  EXPECT_NE(std::string(e->what()).find(std::strerror(EFBIG)), std::string::npos) << e->what();
  EXPECT_GT(midi_notes().size(), 400u) << "what was recorded is still there";
}

using Play = Midi;

TEST_F(Play, SoundsTheNotesAndPrintsEachAsItSounds) {
  ASSERT_EQ(run({"play", "scale", "Major", "d"}), 0) << errors();
  EXPECT_EQ(output(), "Major scale of D\nD E F# G A B C# D\n");
  std::vector<int> hz;
  for (const platform::RecordedTone& tone : speaker.tones()) hz.push_back(tone.hz);
  EXPECT_EQ(hz, (std::vector<int>{587, 659, 741, 783, 880, 987, 1110, 1174}));
  EXPECT_EQ(clock.now(), 8 * 18);
}

TEST_F(Play, TheToneOptionsApplyAndANameHoldingThemDoesNot) {
  folder.write("songs.dat", "scale(\"Rock-quiet-low\",[1,0,5])\n");
  ASSERT_EQ(run({"play", "song", "rock-quiet-low", "C"}), 0) << errors();
  EXPECT_EQ(speaker.tones(), (std::vector<platform::RecordedTone>{{523, 18, 0}, {32767, 18, 18}, {783, 18, 36}}));
  EXPECT_EQ(output(), "Rock-quiet-low in key of C\nC - G\n");
  speaker.clear();
  ASSERT_EQ(run({"play", "song", "rock", "C", "-l"}), 0);
  EXPECT_EQ(speaker.tones().front(), (platform::RecordedTone{262, 18, 54}));
  speaker.clear();
  // Together: an octave lower and twice as long.
  ASSERT_EQ(run({"play", "song", "rock", "C", "-s", "-l"}), 0);
  EXPECT_EQ(speaker.tones().front(), (platform::RecordedTone{262, 36, 108}));
  speaker.clear();
  ASSERT_EQ(run({"play", "song", "rock", "C", "-q", "--midi", midi_path()}), 0);
  EXPECT_TRUE(speaker.tones().empty());
  EXPECT_EQ(output(), "Rock-quiet-low in key of C\nC - G\n");
  // The MIDI file holds the notes all the same.
  EXPECT_EQ(midi_notes(), (std::vector<ReadNote>{{72, 0, 180, 100}, {79, 360, 540, 100}}));
}

TEST_F(Play, EveryKeyWithAGapBetween) {
  ASSERT_EQ(run({"play", "song", "Tiny"}), 0);
  EXPECT_EQ(speaker.tones().size(), 24u);
  EXPECT_EQ(speaker.tones()[2].started_at, 3 * 18);
  EXPECT_EQ(clock.now(), 12 * 2 * 18 + 11 * 18);
  EXPECT_NE(output().find("Tiny in key of C\nG E\nTiny in key of C#/Db\nAb F\n"), std::string::npos) << output();
}

// The full-screen program with its speaker and clock behind a recording, as MODARA_MIDI
// sets it up: everything it plays lands in the file, the pause before the notes a gap.
class FullScreenRecording : public modara::testing::Session {};

TEST_F(FullScreenRecording, RecordsEveryNoteItPlays) {
  write_file("chords.dat", "scale(\"Major\",[1,3,5])\n");
  const std::string path = (std::filesystem::current_path() / "session.mid").string();
  modara::MidiRecording recording(path, {"Session", std::nullopt}, dev.speaker, dev.clock);
  platform::Devices devices{dev.display, dev.keyboard, recording.speaker(), recording.clock()};
  down();                          // Chords
  keys({kEnter, kEnter, kEnter});  // key C, item Major
  keys({kEsc, kEsc, kEsc});
  platform = std::make_unique<platform::Platform>(devices, std::vector<std::string>{"-l"});
  modara::Application app(*platform);
  ASSERT_EQ(app.run(), 0);
  const std::optional<ReadMidi> midi = read_midi(read_file("session.mid"));
  ASSERT_TRUE(midi);
  EXPECT_EQ(midi->notes, in_a_row({60, 64, 67}, 180));
  EXPECT_EQ(dev.speaker.tones().size(), 3u);
}

}  // namespace
