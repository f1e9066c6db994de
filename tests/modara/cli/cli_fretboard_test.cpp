// show --fretboard: every fret where a note of the item lies, on each string of a guitar,
// a bass, a ukulele and an altered tuning, named by note or by interval, the root marked;
// the JSON of the same; and the one line for a bad instrument, tuning or fret count.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "modara/cli/cli_fixture.h"

namespace {

using modara::testing::Cli;

// The marks of a drawn string row in plain ASCII, "fret:name" with a * for the root, e.g.
// "0:E 2:F# 3:G*".
std::string marks_of(const std::string& row) {
  constexpr std::size_t kIndent = 2, kLabel = 3, kCell = 3;
  std::string marks;
  auto add = [&](int fret, const std::string& cell) {
    std::string name;
    for (char c : cell) {
      if (c != '-' && c != '=' && c != ' ') name += c;
    }
    if (name.empty()) return;
    marks += (marks.empty() ? "" : " ") + std::to_string(fret) + ":" + name + (cell.find('=') != std::string::npos ? "*" : "");
  };
  add(0, row.substr(kIndent + kLabel, kCell));
  int fret = 1;
  for (std::size_t at = kIndent + kLabel + kCell + 1; at + kCell <= row.size(); at += kCell + 1) add(fret++, row.substr(at, kCell));
  return marks;
}

// The rows of the neck in the output: the ones after the fret numbers, highest string first.
std::vector<std::string> neck_rows(const std::string& output) {
  std::vector<std::string> rows;
  std::istringstream lines(output);
  bool in_neck = false;
  for (std::string line; std::getline(lines, line);) {
    if (in_neck) rows.push_back(line);
    if (line.rfind("      0   1   2", 0) == 0) in_neck = true;
  }
  return rows;
}

struct NeckCase {
  std::string args;
  std::vector<std::string> strings;  // highest string first: its label, then its marks
};

TEST_F(Cli, FretboardMarksEveryFretOfTheItemsNotes) {
  const std::vector<NeckCase> cases = {
      {"show scale major g --fretboard guitar",
       {"E  0:E 2:F# 3:G* 5:A 7:B 8:C 10:D 12:E 14:F# 15:G*", "B  0:B 1:C 3:D 5:E 7:F# 8:G* 10:A 12:B 13:C 15:D",
        "G  0:G* 2:A 4:B 5:C 7:D 9:E 11:F# 12:G* 14:A", "D  0:D 2:E 4:F# 5:G* 7:A 9:B 10:C 12:D 14:E",
        "A  0:A 2:B 3:C 5:D 7:E 9:F# 10:G* 12:A 14:B 15:C", "E  0:E 2:F# 3:G* 5:A 7:B 8:C 10:D 12:E 14:F# 15:G*"}},
      // The open-D tuning the neck is often retuned to, and a chord spelled with flats.
      {"show chord major d --fretboard --tuning \"D A D G A D\" --frets 12",
       {"D  0:D* 4:F# 7:A 12:D*", "A  0:A 5:D* 9:F# 12:A", "G  2:A 7:D* 11:F#", "D  0:D* 4:F# 7:A 12:D*",
        "A  0:A 5:D* 9:F# 12:A", "D  0:D* 4:F# 7:A 12:D*"}},
      {"show chord minor bb --fretboard bass --frets 7",
       {"G  3:Bb* 6:Db", "D  3:F", "A  1:Bb* 4:Db", "E  1:F 6:Bb*"}},
      // The ukulele's re-entrant G string, above its C, is drawn where its place in the
      // tuning puts it: second from the bottom.
      {"show chord major c --fretboard ukulele --frets 10",
       {"A  3:C* 7:E 10:G", "E  0:E 3:G 8:C*", "C  0:C* 4:E 7:G", "G  0:G 5:C* 9:E"}},
      {"show chord \"dominant 7th\" c --fretboard ukulele --frets 10 --intervals",
       {"A  1:b7 3:1* 7:3 10:5", "E  0:3 3:5 6:b7 8:1*", "C  0:1* 4:3 7:5 10:b7", "G  0:5 3:b7 5:1* 9:3"}},
      {"show scale \"harmonic minor\" c# --fretboard --frets 5 --tuning \"E# B#\"",
       {"B# 0:B# 1:C#* 3:D# 4:E", "E# 1:F# 3:G# 4:A"}},
  };
  for (const NeckCase& c : cases) {
    SCOPED_TRACE(c.args);
    std::vector<std::string> args;
    std::istringstream words(c.args);
    for (std::string word; words >> std::quoted(word);) args.push_back(word);
    args.push_back("--ascii");
    ASSERT_EQ(run(args), 0) << errors();
    const std::vector<std::string> rows = neck_rows(output());
    ASSERT_EQ(rows.size(), c.strings.size()) << output();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].substr(2, 3) + marks_of(rows[i]), c.strings[i]) << rows[i];
    }
  }
}

TEST_F(Cli, FretboardInBoxDrawingWithTheRootInColour) {
  colour = true;
  ASSERT_EQ(run({"show", "chord", "major", "c", "--fretboard", "--frets", "3"}), 0) << errors();
  EXPECT_NE(output().find("      0   1   2   3\n"
                          "  E   E ║───│───│─G─│\n"
                          "  B     ║═\x1b[1;31mC\x1b[0m═│───│───│\n"),
            std::string::npos)
      << output();
  EXPECT_NE(output().find("  A     ║───│───│═\x1b[1;31mC\x1b[0m═│\n"), std::string::npos) << output();
  EXPECT_EQ(output().find("┌──┬"), std::string::npos) << "the keyboard is drawn as well";
}

TEST_F(Cli, FretboardJsonListsEachStringsFrets) {
  ASSERT_EQ(run({"show", "chord", "minor", "e", "--fretboard", "bass", "--frets", "3", "--json"}), 0) << errors();
  EXPECT_NE(output().find(",\"fretboard\":{\"instrument\":\"bass\",\"frets\":3,\"strings\":["
                          "{\"open\":\"E\",\"frets\":[{\"fret\":0,\"note\":\"E\",\"interval\":\"1\",\"root\":true},"
                          "{\"fret\":3,\"note\":\"G\",\"interval\":\"b3\",\"root\":false}]},"
                          "{\"open\":\"A\",\"frets\":[{\"fret\":2,\"note\":\"B\",\"interval\":\"5\",\"root\":false}]},"
                          "{\"open\":\"D\",\"frets\":[{\"fret\":2,\"note\":\"E\",\"interval\":\"1\",\"root\":true}]},"
                          "{\"open\":\"G\",\"frets\":[{\"fret\":0,\"note\":\"G\",\"interval\":\"b3\",\"root\":false}]}"
                          "]}}\n"),
            std::string::npos)
      << output();
}

TEST_F(Cli, FretboardBadInputIsOneLine) {
  struct BadCase {
    std::vector<std::string> args;
    std::string line;
  };
  const std::vector<BadCase> cases = {
      {{"--fretboard=banjo"}, "modara show: unknown instrument \"banjo\" for --fretboard; choose guitar, bass, ukulele or mandolin\n"},
      {{"--tuning", "E A D H"}, "modara show: unknown note \"H\" in --tuning \"E A D H\"; a note is a letter A to G with up to two # or b\n"},
      {{"--tuning", "  "}, "modara show: --tuning \"  \" needs 1 to 12 open strings' notes, lowest first, such as \"D A D G A D\"\n"},
      {{"--frets", "25"}, "modara show: --frets takes a number from 1 to 24, not \"25\"\n"},
      {{"--frets", "0"}, "modara show: --frets takes a number from 1 to 24, not \"0\"\n"},
      {{"--frets", "5x"}, "modara show: --frets takes a number from 1 to 24, not \"5x\"\n"},
      {{"--fretboard", "--frets"}, "modara show: --frets needs a number of frets\n"},
  };
  for (const BadCase& c : cases) {
    std::vector<std::string> args = {"show", "chord", "major", "c"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(run(args), 2);
    EXPECT_EQ(errors(), c.line);
    EXPECT_EQ(output(), "");
  }
}

}  // namespace
