// modara show and modara list: the item's text and JSON, name and key matching, and the
// one-line errors of bad input.
#include <gtest/gtest.h>

#include "modara/cli/cli_fixture.h"
#include "modara/cli/cli_text.h"
#include "platform/caught_error.h"

namespace {

using modara::testing::Cli;

using Show = Cli;

// Counts overlapping matches too, because the search resumes one character after each hit: "aa" is
// found twice in "aaa". The texts sought in these tests can't overlap themselves, so there the
// result is the plain number of occurrences.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Pins the whole layout byte for byte. A column is as wide as its widest cell in the three rows,
// so F# pushes the third column to two characters in the interval and degree rows as well. The
// keyboard spans two octaves from C, 14 white keys; the scale's closing D is marked in the second
// octave, apart from the D it starts on.
TEST_F(Show, AScaleInOneKey) {
  ASSERT_EQ(run({"show", "scale", "Major", "D"}), 0) << errors();
  EXPECT_EQ(output(),
            "Major scale of D\n"
            "  notes      D  E  F#  G  A  B  C#  D\n"
            "  intervals  1  2  3   4  5  6  7   8\n"
            "  degrees    1  2  3   4  5  6  7   8\n"
            "  ┌──┬─┬─┬─┬──┬──┬─┬─┬─┬─┬─┬──┬──┬─┬─┬─┬──┬──┬─┬─┬─┬─┬─┬──┐\n"
            "  │  │ │ │ │  │  │●│ │ │ │ │  │  │●│ │ │  │  │ │ │ │ │ │  │\n"
            "  │  └┬┘ └┬┘  │  └┬┘ └┬┘ └┬┘  │  └┬┘ └┬┘  │  └┬┘ └┬┘ └┬┘  │\n"
            "  │   │ ● │ ● │   │ ● │ ● │ ● │   │ ● │   │   │   │   │   │\n"
            "  └───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘\n");
  EXPECT_EQ(errors(), "");
}

// The name and the key are typed in lower case but printed in the catalogue's and the key's own
// form, and a chord's heading puts the key first where a scale's puts it last. The degrees row
// shows the table's number, -6, while the interval and the note follow the chord's spelling: #5
// and G#, not b6 and Ab.
TEST_F(Show, AChordWithItsHeadingAndAnAsciiKeyboard) {
  ASSERT_EQ(run({"show", "chord", "augmented", "c", "--ascii"}), 0) << errors();
  EXPECT_EQ(output(),
            "C Augmented chord\n"
            "  notes      C  E  G#\n"
            "  intervals  1  3  #5\n"
            "  degrees    1  3  -6\n"
            "  +--+-+-+-+--+--+-+-+-+-+-+--+--+-+-+-+--+--+-+-+-+-+-+--+\n"
            "  |  | | | |  |  | | |*| | |  |  | | | |  |  | | | | | |  |\n"
            "  |  |_| |_|  |  |_| |_| |_|  |  |_| |_|  |  |_| |_| |_|  |\n"
            "  | * |   | * |   |   |   |   |   |   |   |   |   |   |   |\n"
            "  +---+---+---+---+---+---+---+---+---+---+---+---+---+---+\n");
}

// Without a key there is one block for each of the 12 pitches, with a blank line between blocks. A
// pitch with two names keeps both in the heading, but its notes come from one: Db F Ab Cb rather
// than C# E# G# B, which has three sharps to two flats.
TEST_F(Show, WithoutAKeyEveryKeySpelledThePlainerWay) {
  ASSERT_EQ(run({"show", "chord", "Dominant 7th"}), 0);
  EXPECT_EQ(count_of(output(), " chord\n"), 12u);
  EXPECT_NE(output().find("C#/Db Dominant 7th chord\n  notes      Db  F  Ab  Cb\n"), std::string::npos) << output();
  EXPECT_NE(output().find("\n\nD Dominant 7th chord\n"), std::string::npos);
}

// Degree 0 is a rest: "-" among the notes and a blank interval. Degree 13 lies outside the table,
// and its effect depends on the key: in C it prints as "Bad" with the interval "?" and the tune
// goes on to 5, while in D the rows end before it and a last line says why. Both runs still exit
// with 0.
TEST_F(Show, ARestADegreeOutsideTheTableAndAStop) {
  ASSERT_EQ(run({"show", "song", "little", "C"}), 0) << errors();
  EXPECT_EQ(output(),
            "Little Tune in key of C\n"
            "  notes      C  -  E  Bad  G\n"
            "  intervals  1     3  ?    5\n"
            "  degrees    1  0  3  13   5\n");
  ASSERT_EQ(run({"show", "song", "little", "D"}), 0);
  EXPECT_EQ(output(),
            "Little Tune in key of D\n"
            "  notes      D  -  F#\n"
            "  intervals  1     3\n"
            "  degrees    1  0  3\n"
            "  stops at degree 13: it has no note in this key\n");
}

// One 1 and forty -3 in Eb make an Eb and forty Gb, far more than one row holds. The width is
// measured in display columns, not bytes, since output may hold multi-byte characters.
TEST_F(Show, LongItemsWrapAtEightyColumns) {
  std::string degrees = "1";
  for (int i = 0; i < 40; ++i) degrees += ",-3";
  folder.write("riffs.dat", "scale(\"Long\",[" + degrees + "])\n");
  ASSERT_EQ(run({"show", "riff", "Long", "Eb"}), 0);
  std::istringstream lines(output());
  std::size_t blocks = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(modara::display_width(line), 80u) << line;
    // rfind with position 0 can match only at the start, so comparing with 0 means "begins with".
    // Each wrapped block repeats the row label, which makes the labels a count of blocks.
    if (line.rfind("  notes", 0) == 0) ++blocks;
  }
  EXPECT_GT(blocks, 1u);
  // Wrapping must neither drop nor repeat a note at a block's edge. The heading's key and the
  // interval and degree rows never contain "Gb", so only notes are counted.
  EXPECT_EQ(count_of(output(), "Gb"), 40u);
}

// An explicit C# stays the root, hence B# and not C as the seventh note, while "key" still carries
// both names of the pitch. The expected text stops at the keyboard's first character, so the
// drawing itself is left to the text tests.
TEST_F(Show, AsJsonOneObjectPerKey) {
  ASSERT_EQ(run({"show", "scale", "harmonic", "C#", "--json"}), 0) << errors();
  EXPECT_EQ(output().rfind("{\"kind\":\"scale\",\"name\":\"Harmonic Minor\",\"key\":\"C#/Db\",\"root\":\"C#\","
                           "\"heading\":\"Harmonic Minor scale of C#/Db\","
                           "\"notes\":[\"C#\",\"D#\",\"E\",\"F#\",\"G#\",\"A\",\"B#\",\"C#\"],"
                           "\"intervals\":[\"1\",\"2\",\"b3\",\"4\",\"5\",\"b6\",\"7\",\"8\"],"
                           "\"degrees\":[1,2,-3,4,5,-6,7,8],\"stopped_at\":null,\"keyboard\":[\"┌",
                           0),
            0u)
      << output();
  EXPECT_EQ(count_of(output(), "\n"), 1u);
  ASSERT_EQ(run({"show", "song", "little", "--json"}), 0);
  // Each object ends with a newline and has none inside, so newlines count objects: one for a
  // given key, 12 without one.
  EXPECT_EQ(count_of(output(), "\n"), 12u);
  // A rest is null in both arrays, but a degree outside the table is the string "Bad" among the
  // notes and null only among the intervals. The arrays stay the same length, so an index means
  // the same step in each.
  EXPECT_NE(output().find("\"notes\":[\"C\",null,\"E\",\"Bad\",\"G\"],\"intervals\":[\"1\",null,\"3\",null,\"5\"]"),
            std::string::npos)
      << output();
  EXPECT_NE(output().find("\"stopped_at\":13"), std::string::npos);
  EXPECT_EQ(output().find("keyboard"), std::string::npos);
}

TEST_F(Show, ColoursOnlyWhenAsked) {
  ASSERT_EQ(run({"show", "chord", "Major", "C"}), 0);
  EXPECT_EQ(output().find('\x1b'), std::string::npos);
  // Stays set for both runs that follow, so the last one shows that JSON carries no escape codes
  // even with colour on.
  colour = true;
  ASSERT_EQ(run({"show", "chord", "Major", "C"}), 0);
  EXPECT_EQ(output().rfind("\x1b[1mC Major chord\x1b[0m\n", 0), 0u) << output();
  EXPECT_NE(output().find("\x1b[1;31m●\x1b[0m"), std::string::npos) << "the root's mark in red: " << output();
  ASSERT_EQ(run({"show", "chord", "Major", "C", "--json"}), 0);
  EXPECT_EQ(output().find('\x1b'), std::string::npos);
}

// In the cases below exactly one of heading and message is non-empty, and the test chooses its
// branch by the heading alone.
struct MatchCase {
  const char* kind;
  const char* name;
  const char* heading;  // "" for an error
  const char* message;  // what the error line says
};

class Names : public Cli, public testing::WithParamInterface<MatchCase> {};

// The key is fixed at C so that a match prints a single block, whose first line is the heading. A
// failed match must leave the output empty and the error text equal to the message, prefix and
// newline included.
TEST_P(Names, ExactElseAUniquePrefix) {
  const MatchCase& c = GetParam();
  const int code = run({"show", c.kind, c.name, "C"});
  if (*c.heading) {
    EXPECT_EQ(code, 0) << errors();
    EXPECT_EQ(output().substr(0, output().find('\n')), c.heading);
  } else {
    EXPECT_EQ(code, 2);
    EXPECT_EQ(output(), "");
    EXPECT_EQ(errors(), std::string("modara show: ") + c.message + "\n");
  }
}

// "Major" is also the start of "Major Pentatonic", yet the exact name wins; "Ma" is exact for
// neither and is refused with both listed. "Dominant 1" is enough to tell 13th from 7th. A name
// that starts nothing gets the closest names, unless the kind has no items at all, which has its
// own message.
INSTANTIATE_TEST_SUITE_P(
    Matching, Names,
    testing::Values(MatchCase{"scale", "Major", "Major scale of C", ""},
                    MatchCase{"scale", "major", "Major scale of C", ""},
                    MatchCase{"scale", "MAJOR P", "Major Pentatonic scale of C", ""},
                    MatchCase{"scale", "harm", "Harmonic Minor scale of C", ""},
                    MatchCase{"chord", "Dominant 1", "C Dominant 13th chord", ""},
                    MatchCase{"chord", "Dom", "", "\"Dom\" could be any of 2 chords: Dominant 7th, Dominant 13th"},
                    MatchCase{"scale", "Ma", "", "\"Ma\" could be any of 2 scales: Major, Major Pentatonic"},
                    MatchCase{"chord", "Minr", "",
                              "no chord named \"Minr\"; closest: Minor, Minor 7th, Major, Major 6th, Augmented"},
                    MatchCase{"riff", "x", "", "no riff named \"x\": the catalogue has none"}));

// Covers missing, unknown and surplus operands, and options the subcommand doesn't take: --json
// and --ascii work with show but are refused by play and find here. Cb is a real note name but not
// one of the keys listed in the message below.
TEST_F(Show, BadArgumentsEndWithOneLineAndExitCode2) {
  const std::vector<std::vector<std::string>> bad = {{"show"},
                                                     {"show", "scale"},
                                                     {"show", "scales", "Major"},
                                                     {"show", "scale", "Major", "H"},
                                                     {"show", "scale", "Major", "Cb"},
                                                     {"show", "scale", "Major", "C", "extra"},
                                                     {"show", "scale", "Major", "-x"},
                                                     {"show", "scale", "Major", "--midi"},
                                                     {"show", "scale", "Major", "-q"},
                                                     {"list"},
                                                     {"list", "Scale"},
                                                     {"play", "scale", "Major", "--json"},
                                                     {"find", "C", "E", "--ascii"}};
  for (const auto& args : bad) {
    std::string all;
    for (const std::string& arg : args) all += arg + " ";
    EXPECT_EQ(run(args), 2) << all;
    EXPECT_EQ(output(), "") << all;
    const std::string message = errors();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << all << ": " << message;
    EXPECT_EQ(message.rfind("modara ", 0), 0u) << message;
  }
  // The exit codes of these two runs are not looked at, since the same arguments are in the table
  // above; only the exact wording is new.
  run({"show", "scale", "Major", "H"});
  EXPECT_EQ(errors(),
            "modara show: unknown key \"H\" (keys: C, C#, Db, D, D#, Eb, E, F, F#, Gb, G, G#, Ab, A, A#, Bb, B)\n");
  run({"show", "scales", "Major"});
  EXPECT_EQ(errors(), "modara show: unknown kind \"scales\" (kinds: scale, chord, riff, song)\n");
}

TEST_F(Show, HelpForEachSubcommand) {
  for (const char* command : {"show", "find", "list", "play"}) {
    EXPECT_EQ(run({command, "--help"}), 0);
    EXPECT_EQ(output().rfind(std::string("Usage: modara ") + command, 0), 0u) << output();
    // "whatever" is no valid kind, yet the exit code is 0: --version is answered before the
    // operands are checked.
    EXPECT_EQ(run({command, "whatever", "--version"}), 0);
    EXPECT_EQ(output().rfind("Modara Version info: ", 0), 0u) << output();
  }
}

// The second line lacks its closing bracket. The error leaves run as an exception instead of
// becoming exit code 2, and nothing is printed although the chord asked for stands intact on the
// line before.
TEST_F(Show, MalformedCatalogueIsARunTimeErrorNamingTheLine) {
  folder.write("chords.dat", "scale(\"Major\",[1,3,5])\nscale(\"Minor\",[1,-3,5)\n");
  const std::optional<platform::RunTimeError> e = caught_error([&] { run({"show", "chord", "Major"}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), 1102);
  EXPECT_NE(std::string(e->what()).find("chords.dat, line 2"), std::string::npos) << e->what();
  EXPECT_EQ(output(), "");
}

using List = Cli;

// Tags start two columns after the longest name: "Major Pentatonic" has 16 characters, so they
// begin after 18. An item without a tag gets no trailing spaces in text, and null in JSON.
TEST_F(List, EveryItemWithItsTag) {
  ASSERT_EQ(run({"list", "scale"}), 0);
  EXPECT_EQ(output(),
            "Major             Ionian\n"
            "Major Pentatonic\n"
            "Harmonic Minor    HarmMin1\n"
            "Whole Tone\n");
  ASSERT_EQ(run({"list", "scale", "--json"}), 0);
  EXPECT_EQ(output(),
            "{\"name\":\"Major\",\"tag\":\"Ionian\"}\n"
            "{\"name\":\"Major Pentatonic\",\"tag\":null}\n"
            "{\"name\":\"Harmonic Minor\",\"tag\":\"HarmMin1\"}\n"
            "{\"name\":\"Whole Tone\",\"tag\":null}\n");
}

TEST_F(List, NamesInTheCataloguesCodePageComeOutAsUtf8) {
  // Bytes 0x81 and 0x9c are the catalogue's ü and £, as the expected output shows. The str line
  // ties the tag to the scale line by repeating its name, and the quotes inside the name are
  // escaped in the file too.
  folder.write("songs.dat", "scale(\"F\x81r \\\"Elise\\\"\",[5,4])\nstr(\"F\x81r \\\"Elise\\\"\",\"A \x9c\")\n");
  ASSERT_EQ(run({"list", "song", "--json"}), 0);
  EXPECT_EQ(output(), "{\"name\":\"Für \\\"Elise\\\"\",\"tag\":\"A £\"}\n");
  ASSERT_EQ(run({"show", "song", "für", "C"}), 0) << errors();
  EXPECT_EQ(output().substr(0, output().find('\n')), "Für \"Elise\" in key of C");
}

// A backslash in a name is escaped in JSON, in list and in show.
TEST_F(List, ABackslashInANameIsEscapedInJson) {
  folder.write("songs.dat", "scale(\"Up\\\\Down\",[1])\n");  // the name Up\Down
  ASSERT_EQ(run({"list", "song", "--json"}), 0);
  EXPECT_EQ(output(), "{\"name\":\"Up\\\\Down\",\"tag\":null}\n");
  // The command line takes the name raw, with one backslash; the JSON after it has two.
  ASSERT_EQ(run({"show", "song", "Up\\Down", "C", "--json"}), 0) << errors();
  EXPECT_EQ(output().rfind("{\"kind\":\"song\",\"name\":\"Up\\\\Down\",", 0), 0u) << output();
}

}  // namespace

namespace {

using ShowNames = modara::testing::Cli;

// The heading and the notes of what `show` finds for a name typed as a musician types it.
TEST_F(ShowNames, AliasesTagsAndChordSymbolsOnTheShippedCatalogues) {
  struct Case {
    std::vector<std::string> operands;  // KIND NAME [KEY]
    const char* heading;
    const char* notes;
  };
  // The spacing in the notes is part of the check: in F#m7b5 the A is padded to two characters
  // because its column also holds b3. A flat or sharp typed in the symbol decides the spelling of
  // the notes, while the heading names both keys.
  const std::vector<Case> cases = {
      {{"scale", "aeolian", "C"}, "Natural Minor scale of C", "  notes      C  D  Eb  F  G  Ab  Bb  C"},
      {{"scale", "Ionian", "G"}, "Major scale of G", "  notes      G  A  B  C  D  E  F#  G"},
      // An alias beats the prefix of another name.
      {{"scale", "super locrian", "C"}, "Altered scale of C", "  notes      C  Db  Eb  Fb  Gb  Ab  Bb  C"},
      // A tag.
      {{"scale", "hijaz", "D"}, "Phrygian Dominant scale of D", "  notes      D  Eb  F#  G  A  Bb  C   D"},
      {{"chord", "dim7", "C"}, "C Diminished 7th chord", "  notes      C  Eb  Gb  Bbb"},
      // The tag as written before the tag that differs in case only.
      {{"chord", "M7", "C"}, "C Major 7th chord", "  notes      C  E  G  B"},
      {{"chord", "m7", "C"}, "C Minor 7th chord", "  notes      C  Eb  G  Bb"},
      // Chord symbols: the root is the key.
      {{"chord", "Cmaj7"}, "C Major 7th chord", "  notes      C  E  G  B"},
      {{"chord", "F#m7b5"}, "F#/Gb Half-Diminished 7th chord", "  notes      F#  A   C   E"},
      {{"chord", "Bb13"}, "A#/Bb Dominant 13th chord", "  notes      Bb  D  F  Ab  C  G"},
      {{"chord", "E\u266Dm7", "Eb"}, "D#/Eb Minor 7th chord", "  notes      Eb  Gb  Bb  Db"},
      {{"scale", "A minor pentatonic"}, "Minor Pentatonic scale of A", "  notes      A  C   D  E  G   A"},
      // A bare root is its major chord, as a chord symbol writes it.
      {{"chord", "Bb"}, "A#/Bb Major chord", "  notes      Bb  D  F"},
      {{"chord", "D"}, "D Major chord", "  notes      D  F#  A"},
      // Still a unique prefix last.
      {{"scale", "super"}, "Super Locrian Pentatonic scale of C", nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"show"};
    args.insert(args.end(), c.operands.begin(), c.operands.end());
    args.insert(args.end(), {"--data", MODARA_DATA_DIR});
    ASSERT_EQ(run(args), 0) << c.operands[1] << ": " << errors();
    // Only the first two lines are read, so a name given without a key, such as "super", is judged
    // by its first block, the one in C.
    std::istringstream lines(output());
    std::string heading;
    std::string notes;
    std::getline(lines, heading);
    std::getline(lines, notes);
    EXPECT_EQ(heading, c.heading) << c.operands[1];
    if (c.notes) {
      EXPECT_EQ(notes, c.notes) << c.operands[1];
    }
  }
}

TEST_F(ShowNames, AnAmbiguousTagOrASymbolAgainstItsKeyIsOneLineAndExitCode2) {
  struct Case {
    std::vector<std::string> operands;
    const char* message;
  };
  // A key beside a chord symbol is an error only if it contradicts the symbol's root: "Cmaj7" with
  // D fails, while E♭m7 with Eb is accepted in the test above. A null message leaves the wording
  // open and checks just the exit code and the single line.
  const std::vector<Case> cases = {
      {{"scale", "Japan"}, "modara show: \"Japan\" could be any of 2 scales: Insen, Iwato\n"},
      {{"chord", "Cmaj7", "D"}, "modara show: \"Cmaj7\" is in the key of C; leave out the key \"D\" or give C\n"},
      {{"chord", "Hmaj7"}, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"show"};
    args.insert(args.end(), c.operands.begin(), c.operands.end());
    args.insert(args.end(), {"--data", MODARA_DATA_DIR});
    EXPECT_EQ(run(args), 2) << c.operands[1];
    EXPECT_EQ(output(), "");
    const std::string message = errors();
    if (c.message) {
      EXPECT_EQ(message, c.message);
    }
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
}

// A# major would need C##, F## and G##, while Bb major needs two flats, so the twin's spelling is
// used and an extra line between heading and notes says so. In JSON "root" is the spelling used
// and "asked_root" the one typed.
TEST_F(ShowNames, AnExplicitKeyThatItsTwinWritesMorePlainlySaysSo) {
  ASSERT_EQ(run({"show", "scale", "Major", "A#"}), 0) << errors();
  std::istringstream lines(output());
  std::string heading;
  std::string note;
  std::string notes;
  std::getline(lines, heading);
  std::getline(lines, note);
  std::getline(lines, notes);
  EXPECT_EQ(note, "  spelled from Bb: A# would need triple accidentals or more double ones");
  EXPECT_EQ(notes, "  notes      Bb  C  D  Eb  F  G  A  Bb");
  ASSERT_EQ(run({"show", "scale", "Major", "A#", "--json"}), 0);
  EXPECT_NE(output().find("\"root\":\"Bb\""), std::string::npos);
  EXPECT_NE(output().find("\"asked_root\":\"A#\"}"), std::string::npos) << output();
}

}  // namespace
