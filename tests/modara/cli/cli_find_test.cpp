// modara find: chords named from their notes, then the scales that hold them.
#include <gtest/gtest.h>

#include <sstream>

#include "modara/cli/cli_fixture.h"
#include "platform/caught_error.h"

namespace {

using modara::testing::Cli;

// The lines of one section of the answer: "Chords" or "Scales".
std::vector<std::string> section(const std::string& text, const std::string& heading) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Chords", 0) == 0 || line.rfind("Scales", 0) == 0) {
      inside = line.rfind(heading, 0) == 0;
    } else if (inside) {
      lines.push_back(line);
    }
  }
  return lines;
}

using Find = Cli;

TEST_F(Find, NamesATriadWithItsNotes) {
  ASSERT_EQ(run({"find", "C", "E", "G"}), 0) << errors();
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  C Major  C E G"});
  EXPECT_EQ(errors(), "");
}

TEST_F(Find, TheFirstNoteIsTheBass) {
  ASSERT_EQ(run({"find", "E", "G", "C"}), 0);
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  C Major / E  C E G"});
}

TEST_F(Find, NamesASeventhChordInAnySpelling) {
  ASSERT_EQ(run({"find", "c", "e", "g", "a#"}), 0);
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  C Dominant 7th  C E G Bb"});
  EXPECT_EQ(output().substr(0, output().find('\n')), "Chords of C E G A#:");
}

TEST_F(Find, OneSetOfNotesCanBeSeveralChordsTheOneOnTheBassFirst) {
  ASSERT_EQ(run({"find", "A", "C", "E", "G"}), 0);
  EXPECT_EQ(section(output(), "Chords"),
            (std::vector<std::string>{"  A Minor 7th      A C E G", "  C Major 6th / A  C E G A"}));
  ASSERT_EQ(run({"find", "C", "E", "G#"}), 0);
  EXPECT_EQ(section(output(), "Chords"),
            (std::vector<std::string>{"  C Augmented       C E G#", "  E Augmented / C   E G# B#",
                                      "  G# Augmented / C  G# B# D##"}));
}

TEST_F(Find, NotesThatNameNoChordStillFitScalesTheFewestExtraNotesFirst) {
  ASSERT_EQ(run({"find", "C", "D", "E"}), 0);
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  none"});
  const std::vector<std::string> scales = section(output(), "Scales");
  ASSERT_GE(scales.size(), 8u);
  EXPECT_EQ(scales[0], "  C Major Pentatonic  +2  C D E G A C");
  // The whole-tone scale holds them in each of its six keys; its notes lie a tone apart.
  EXPECT_EQ(scales[1], "  C Whole Tone        +3  C D E F# G# Bb C");
  EXPECT_EQ(std::count_if(scales.begin(), scales.end(),
                          [](const std::string& line) { return line.find("Whole Tone") != std::string::npos; }),
            6);
  EXPECT_NE(std::find(scales.begin(), scales.end(), "  C Major             +4  C D E F G A B C"), scales.end());
  EXPECT_NE(std::find(scales.begin(), scales.end(), "  G Major             +4  G A B C D E F# G"), scales.end());
  EXPECT_NE(std::find(scales.begin(), scales.end(), "  A Harmonic Minor    +4  A B C D E F G# A"), scales.end());
  int last = 0;
  for (const std::string& line : scales) {
    const int extra = std::stoi(line.substr(line.find('+') + 1));
    EXPECT_GE(extra, last) << line;
    last = extra;
  }
}

TEST_F(Find, NotesNoScaleHolds) {
  ASSERT_EQ(run({"find", "C", "Db", "D", "Eb"}), 0);
  EXPECT_EQ(section(output(), "Scales"), std::vector<std::string>{"  none"});
}

TEST_F(Find, BadNotesEndWithOneLineAndExitCode2) {
  const std::vector<std::vector<std::string>> bad = {
      {"find", "C", "H"}, {"find", "C", "E#b"}, {"find", "C", "C###"}, {"find", "C"}, {"find"}};
  for (const auto& args : bad) {
    EXPECT_EQ(run(args), 2) << args.back();
    EXPECT_EQ(output(), "");
    const std::string message = errors();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(message.rfind("modara find: ", 0), 0u) << message;
  }
  run({"find", "C", "H"});
  EXPECT_NE(errors().find("\"H\" is not a note name"), std::string::npos) << errors();
}

TEST_F(Find, AsJson) {
  ASSERT_EQ(run({"find", "E", "G", "C", "--json"}), 0);
  const std::string text = output();
  EXPECT_EQ(text.rfind("{\"notes\":[\"E\",\"G\",\"C\"],\"chords\":[{\"name\":\"C Major / E\",\"chord\":\"Major\","
                       "\"root\":\"C\",\"bass\":\"E\",\"notes\":[\"C\",\"E\",\"G\"]}],\"scales\":[{\"name\":\"C Major "
                       "Pentatonic\",\"scale\":\"Major Pentatonic\",\"root\":\"C\",\"extra\":2,\"notes\":[",
                       0),
            0u)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST_F(Find, MissingCatalogueIsARunTimeError) {
  std::filesystem::remove(folder.path("chords.dat"));
  const std::optional<platform::RunTimeError> e = caught_error([&] { run({"find", "C", "E", "G"}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), 1101);
  EXPECT_NE(std::string(e->what()).find("chords.dat"), std::string::npos);
}

}  // namespace
