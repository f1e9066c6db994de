// modara find: chords named from their notes, then the scales that hold them.
#include <gtest/gtest.h>

#include <sstream>

#include "modara/cli/cli_fixture.h"
#include "platform/caught_error.h"

namespace {

using modara::testing::Cli;

// The lines of one section of the answer: "Chords" or "Scales".
std::vector<std::string> section(const std::string& text, const std::string& heading) {
  // Both headings toggle collection, so a section ends where the other begins and the heading line
  // itself is left out. Result lines start with blanks and so cannot be taken for headings. They
  // are returned with their indent and padding, and a missing heading gives an empty vector.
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

// The same three notes as the triad above, but E comes first: the chord is still rooted on C,
// gains "/ E", and lists its notes from the root rather than in the order typed.
TEST_F(Find, TheFirstNoteIsTheBass) {
  ASSERT_EQ(run({"find", "E", "G", "C"}), 0);
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  C Major / E  C E G"});
}

TEST_F(Find, NamesASeventhChordInAnySpelling) {
  // A# is the flat seventh above C, so the chord line writes it as Bb, while the heading repeats
  // the notes as the user spelled them, only with capitals.
  ASSERT_EQ(run({"find", "c", "e", "g", "a#"}), 0);
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  C Dominant 7th  C E G Bb"});
  EXPECT_EQ(output().substr(0, output().find('\n')), "Chords of C E G A#:");
}

TEST_F(Find, OneSetOfNotesCanBeSeveralChordsTheOneOnTheBassFirst) {
  // From A these notes are 1, -3, 5, -7 and from C they are 1, 3, 5, 6, so both chords match
  // exactly.
  ASSERT_EQ(run({"find", "A", "C", "E", "G"}), 0);
  EXPECT_EQ(section(output(), "Chords"),
            (std::vector<std::string>{"  A Minor 7th      A C E G", "  C Major 6th / A  C E G A"}));
  // An augmented triad splits the octave into three steps of four semitones, so each of its notes
  // is a root of the same set.
  ASSERT_EQ(run({"find", "C", "E", "G#"}), 0);
  EXPECT_EQ(section(output(), "Chords"),
            (std::vector<std::string>{"  C Augmented       C E G#", "  E Augmented / C   E G# B#",
                                      "  Ab Augmented / C  Ab C E"}));
}

TEST_F(Find, NotesThatNameNoChordStillFitScalesTheFewestExtraNotesFirst) {
  ASSERT_EQ(run({"find", "C", "D", "E"}), 0);
  EXPECT_EQ(section(output(), "Chords"), std::vector<std::string>{"  none"});
  const std::vector<std::string> scales = section(output(), "Scales");
  // The indexing below needs at least two lines, hence ASSERT. The fixture's scales give eleven
  // here: one pentatonic, six whole-tone, three major and one harmonic minor. That is below the
  // default limit of twelve, so no closing "... more" line reaches the number parsing at the end.
  ASSERT_GE(scales.size(), 8u);
  // The +2 counts the scale's distinct notes beyond those asked for: C D E G A is five, less
  // three. The closing octave C is printed but not counted.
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
    // stoi stops at the blank after the number. Equal counts may follow one another; only a drop
    // fails.
    const int extra = std::stoi(line.substr(line.find('+') + 1));
    EXPECT_GE(extra, last) << line;
    last = extra;
  }
}

TEST_F(Find, NotesNoScaleHolds) {
  // Four neighbouring semitones: no scale in the fixture has even three in a row. Finding nothing
  // is an answer, so the exit code stays 0.
  ASSERT_EQ(run({"find", "C", "Db", "D", "Eb"}), 0);
  EXPECT_EQ(section(output(), "Scales"), std::vector<std::string>{"  none"});
}

TEST_F(Find, BadNotesEndWithOneLineAndExitCode2) {
  // In turn: a letter outside A to G, a sharp mixed with a flat, three sharps, a single note, and
  // no notes at all.
  const std::vector<std::vector<std::string>> bad = {
      {"find", "C", "H"}, {"find", "C", "E#b"}, {"find", "C", "C###"}, {"find", "C"}, {"find"}};
  for (const auto& args : bad) {
    EXPECT_EQ(run(args), 2) << args.back();
    EXPECT_EQ(output(), "");
    const std::string message = errors();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(message.rfind("modara find: ", 0), 0u) << message;
  }
  // Each run clears the captured streams, and the loop ended on the case without notes, so the H
  // case is run again to read its own message.
  run({"find", "C", "H"});
  EXPECT_NE(errors().find("\"H\" is not a note name"), std::string::npos) << errors();
}

TEST_F(Find, AsJson) {
  ASSERT_EQ(run({"find", "E", "G", "C", "--json"}), 0);
  const std::string text = output();
  // Only the start of the text is compared, up to the first scale's notes. "notes" keeps the order
  // typed, and "bass" is the first of them.
  EXPECT_EQ(text.rfind("{\"notes\":[\"E\",\"G\",\"C\"],\"chords\":[{\"name\":\"C Major / E\",\"chord\":\"Major\","
                       "\"root\":\"C\",\"bass\":\"E\",\"notes\":[\"C\",\"E\",\"G\"]}],\"scales\":[{\"name\":\"C Major "
                       "Pentatonic\",\"scale\":\"Major Pentatonic\",\"root\":\"C\",\"extra\":2,\"notes\":[",
                       0),
            0u)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

// Every one of the twelve roots is tried, the one a semitone below the bass too: C E G lies
// in Locrian on E, F# and B.
TEST_F(Find, EveryRootIsTriedUpToTheSemitoneBelowTheBass) {
  // Replaces the fixture's scales, so Locrian is the only one left. Its semitones are 0, 1, 3, 5,
  // 6, 8, 10; from B, the notes C, E and G are 1, 5 and 8, all held.
  folder.write("scales.dat", "scale(\"Locrian\",[1,-2,-3,4,-5,-6,-7,8])\n");
  ASSERT_EQ(run({"find", "C", "E", "G", "--json"}), 0) << errors();
  const std::string text = output();
  for (const char* root : {"E", "F#", "B"}) {
    EXPECT_NE(text.find("\"name\":\"" + std::string(root) + " Locrian\""), std::string::npos) << root << ": " << text;
  }
  ASSERT_EQ(run({"find", "C", "E", "G"}), 0);
  EXPECT_EQ(section(output(), "Scales").size(), 3u) << output();
}

TEST_F(Find, MissingCatalogueIsARunTimeError) {
  // The fixture's constructor has already written the file, so it is removed here. The failure
  // leaves run as an exception, not as an exit code.
  std::filesystem::remove(folder.path("chords.dat"));
  const std::optional<platform::RunTimeError> e = caught_error([&] { run({"find", "C", "E", "G"}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), 1101);
  EXPECT_NE(std::string(e->what()).find("chords.dat"), std::string::npos);
}

}  // namespace

namespace {

// A chord catalogue in which the exotic chords come first, so that the order found is the
// ranking's and not the file's.
constexpr const char* kRankedChords =
    "scale(\"Minor Sharp 5\",[1,-3,-6])\n"
    "scale(\"Diminished 7th\",[1,-3,-5,6])\n"
    "scale(\"Major\",[1,3,5])\n";

using FindRanking = Cli;

// The lines with every run of blanks as one: the columns' width follows the longest name.
std::vector<std::string> squeezed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string text;
    for (char c : line) {
      // A blank is kept only at the start of a line or after a non-blank, so the two-blank indent
      // becomes one, which is why expected squeezed lines begin with a single blank. The empty
      // check also keeps back() off an empty string.
      if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    }
    out.push_back(text);
  }
  return out;
}

TEST_F(FindRanking, CommonChordsFirstTheBassRootedFirstAmongEquals) {
  folder.write("chords.dat", kRankedChords);
  struct Case {
    std::vector<std::string> notes;
    std::vector<std::string> chords;
  };
  // E G C is also E Minor Sharp 5, since C lies eight semitones above E, yet C Major wins although
  // its root is not the bass. The diminished 7th is built of equal minor thirds, so all four notes
  // are roots: the bass comes first, then the others going up from it.
  const std::vector<Case> cases = {
      {{"E", "G", "C"}, {"  C Major / E      C E G", "  E Minor Sharp 5  E G B#"}},
      // The root keeps the user's spelling where it writes the chord: Eb, not D#.
      {{"Eb", "Gb", "A", "C"},
       {"  Eb Diminished 7th       Eb Gb Bbb Dbb", "  F# Diminished 7th / Eb  F# A C Eb",
        "  A Diminished 7th / Eb   A C Eb Gb", "  C Diminished 7th / Eb   C Eb Gb Bbb"}},
      {{"Cb", "Eb", "Gb"}, {"  Cb Major               Cb Eb Gb", "  Eb Minor Sharp 5 / Cb  Eb Gb B"}},
      // Sharp and flat signs, and x for a double sharp.
      {{"C\u266F", "E", "Gx"}, {"  A Major / C#      A C# E", "  C# Minor Sharp 5  C# E G##"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"find"};
    args.insert(args.end(), c.notes.begin(), c.notes.end());
    ASSERT_EQ(run(args), 0) << errors();
    EXPECT_EQ(section(output(), "Chords"), c.chords) << c.notes.front();
  }
}

TEST_F(FindRanking, TwelveScalesByDefaultTheMostCommonFirstWithALineForTheRest) {
  const std::string shipped = MODARA_DATA_DIR;
  // run already puts the fixture's own --data ahead of these arguments, so the later one has to
  // win. The fixture's few scales could not pass the check for more than twelve.
  ASSERT_EQ(run({"find", "C", "E", "G", "--all", "--data", shipped}), 0) << errors();
  const std::vector<std::string> all = squeezed(section(output(), "Scales"));
  ASSERT_GT(all.size(), 12u);
  EXPECT_EQ(all.front(), " C Major Pentatonic +2 C D E G A C");
  // Among the scales with four notes more, major comes first.
  const auto first_of_four = std::find_if(all.begin(), all.end(), [](const std::string& line) {
    return line.find(" +4 ") != std::string::npos;
  });
  ASSERT_NE(first_of_four, all.end());
  EXPECT_EQ(first_of_four->substr(0, 9), " C Major ");

  ASSERT_EQ(run({"find", "C", "E", "G", "--data", shipped}), 0) << errors();
  const std::vector<std::string> twelve = squeezed(section(output(), "Scales"));
  // Twelve scales and the line that counts the rest.
  ASSERT_EQ(twelve.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(twelve.begin(), twelve.begin() + 12),
            std::vector<std::string>(all.begin(), all.begin() + 12));
  EXPECT_EQ(twelve.back(), " ... and " + std::to_string(all.size() - 12) +
                               " more (--all lists every one, --limit N the first N)");

  ASSERT_EQ(run({"find", "C", "E", "G", "--limit", "2", "--data", shipped}), 0) << errors();
  const std::vector<std::string> two = squeezed(section(output(), "Scales"));
  ASSERT_EQ(two.size(), 3u);
  EXPECT_EQ(two[1], all[1]);
  EXPECT_EQ(two[2], " ... and " + std::to_string(all.size() - 2) + " more (--all lists every one, --limit N the first N)");

  ASSERT_EQ(run({"find", "C", "E", "G", "--limit=1", "--json", "--data", shipped}), 0) << errors();
  // The closing brace in the searched text pins the whole number and makes the count the last
  // member: all scales less the one shown.
  EXPECT_NE(output().find(",\"more_scales\":" + std::to_string(all.size() - 1) + "}"), std::string::npos) << output();
}

TEST_F(FindRanking, ABadLimitIsOneLineAndExitCode2) {
  // Zero, a negative, a word, a number with trailing text and an empty value. Joining with "="
  // keeps "-3" and the empty value inside the option's own argument.
  for (const char* limit : {"0", "-3", "twelve", "4x", ""}) {
    EXPECT_EQ(run({"find", "C", "E", "G", std::string("--limit=") + limit}), 2) << limit;
    EXPECT_EQ(output(), "");
    const std::string message = errors();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(message.rfind("modara find: --limit needs", 0), 0u) << message;
  }
}

}  // namespace
