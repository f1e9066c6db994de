/*
 * Writes short catalogue texts to a temporary folder, loads them and compares names, degrees and
 * tags with what the text says. The first tests cover what the loader accepts, including its odd
 * corners, and clearing a catalogue for reuse. The parameterised ones put one broken line after a
 * good one and check the error's number and place.
 */
#include "modara/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include "modara/catalogue/catalogue_file.h"
#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

using modara::Degrees;
using testing_support::CatalogueFolder;

class CatalogueTest : public testing::Test {
 protected:
  CatalogueFolder folder;
};

TEST_F(CatalogueTest, ItemsTheirDegreesAndTagsComeBackInFileOrder) {
  // "Major" comes twice as a scale and twice as a tag, and the last line has no line end, which
  // must not lose or reject anything before it.
  const modara::Catalogue c = folder.load(
      "scale(\"Major\",[1,2,3,4,5,6,7,8])\n"
      "str(\"Major\",\"Ionian\")\n"
      "scale(\"Blues\",[1,-3,4,-5,5,-7,8])\n"
      "scale(\"Major\",[1,3,5])\n"
      "str(\"Major\",\"second\")\n"
      "cmdmnu(\"x\",\"y\")\ntit(\"t\")\ntopline(\"l\")\nbatchfile(\"b\")");
  // A repeated name stays in the list at each of its places, and its degrees come back as one list
  // per fact. For the tag the first fact wins, so "second" is not seen.
  EXPECT_EQ(c.item_names(), (std::vector<std::string>{"Major", "Blues", "Major"}));
  EXPECT_EQ(c.item_degrees("Major"), (std::vector<Degrees>{{1, 2, 3, 4, 5, 6, 7, 8}, {1, 3, 5}}));
  EXPECT_EQ(c.item_degrees("Blues"), (std::vector<Degrees>{{1, -3, 4, -5, 5, -7, 8}}));
  EXPECT_EQ(c.item_tag("Major"), "Ionian");
  EXPECT_EQ(c.item_tag("Blues"), std::nullopt);
  EXPECT_TRUE(c.item_degrees("major").empty());  // names compare case-sensitively
  EXPECT_TRUE(c.item_degrees("Major ").empty());
}

TEST_F(CatalogueTest, EdgeCasesOfTheTextForm) {
  const modara::Catalogue c = folder.load(
      "scale(\"Rest\",[])\n"
      "scale(\"Say \\\"hi\\\"\",[1, -3,  5])\n"                  // spaces before integers
      "scale(\"Low\",[-32768,32767]) a comment after the fact\n"
      "scale(\"Back\\\\slash\\q\",[0])\r\n"
      "str(\"Rest\",\"a tag longer than ten\")\n");
  EXPECT_EQ(c.item_names(), (std::vector<std::string>{"Rest", "Say \"hi\"", "Low", "Back\\slash\\q"}));
  // One empty list, not an empty result: the item exists and has no degrees, unlike an unknown
  // name.
  EXPECT_EQ(c.item_degrees("Rest"), std::vector<Degrees>{Degrees{}});
  EXPECT_EQ(c.item_degrees("Say \"hi\""), std::vector<Degrees>{(Degrees{1, -3, 5})});
  // Both ends of the 16-bit range load; 32768 is refused in the error cases below.
  EXPECT_EQ(c.item_degrees("Low"), std::vector<Degrees>{(Degrees{-32768, 32767})});
  EXPECT_EQ(c.item_degrees("Back\\slash\\q"), std::vector<Degrees>{Degrees{0}});
  EXPECT_EQ(c.item_tag("Rest"), "a tag longer than ten");
}

TEST_F(CatalogueTest, AFileWithoutScalesGivesNoItems) {
  // A tag needs no scale of the same name to be stored and found.
  const modara::Catalogue c = folder.load("str(\"C\",\"tonic\")\ntit(\"Scales\")\n");
  EXPECT_TRUE(c.item_names().empty());
  EXPECT_EQ(c.item_tag("C"), "tonic");
}

TEST_F(CatalogueTest, ADosEndOfFileCharacterEndsTheFile) {
  // Without the stop at byte 0x1A the last line would be a syntax error, since it starts with no
  // known kind.
  const modara::Catalogue c = folder.load("scale(\"A\",[1])\n\x1A" "garbage that is never read\n");
  EXPECT_EQ(c.item_names(), std::vector<std::string>{"A"});
}

TEST_F(CatalogueTest, ClearEmptiesEveryKind) {
  modara::Catalogue c = folder.load("scale(\"A\",[1])\nstr(\"A\",\"t\")\ntit(\"x\")\n");
  c.clear();
  EXPECT_TRUE(c.item_names().empty());
  EXPECT_EQ(c.item_tag("A"), std::nullopt);
  EXPECT_TRUE(c.item_degrees("A").empty());
  EXPECT_EQ(c.section().size(), 0u);
  c.clear();  // also when already empty
  // Loading after a clear must give B alone, with nothing of A left over.
  c.load(folder.write("again.dat", "scale(\"B\",[2])\n"));
  EXPECT_EQ(c.item_names(), std::vector<std::string>{"B"});
}

// One broken text for the parameterised test; `name` becomes part of the test's name, so it must
// be unique and made of letters and digits.
struct BadFile {
  std::string name;
  std::string text;
  int error;
  std::string place;  // what the message names: the line and column
};

// WithParamInterface adds only the parameter, because the fixture already brings testing::Test and
// a second copy of that base would be ambiguous.
class CatalogueErrors : public CatalogueTest, public testing::WithParamInterface<BadFile> {};

TEST_P(CatalogueErrors, EndWithARunTimeErrorNamingFileLineAndColumn) {
  const BadFile& bad = GetParam();
  const std::string file = folder.write("chords.dat", "scale(\"Good\",[1])\n" + bad.text);
  modara::Catalogue c;
  const std::optional<platform::RunTimeError> e = caught_error([&] { c.load(file); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), bad.error);
  EXPECT_NE(std::string(e->what()).find(file + ", " + bad.place), std::string::npos) << e->what();
}

// Columns count from 1 and point at the character that could not be accepted. In
// scale("B",[1,32768]) the opening bracket is column 11 and the number starts at 14. With the
// closing parenthesis missing, the text ends at column 13 and the error is one past it, at 14.
// MissingQuote leaves its column open, so any column passes.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueErrors,
    testing::Values(
        BadFile{"EmptyLine", "\nscale(\"B\",[1])\n", platform::error::kFactSyntax, "line 2, column 1"},
        BadFile{"BlankBeforeKind", " scale(\"B\",[1])\n", platform::error::kFactSyntax, "line 2, column 1"},
        BadFile{"CapitalInKind", "Scale(\"B\",[1])\n", platform::error::kFactSyntax, "line 2, column 1"},
        BadFile{"UnknownKind", "chord(\"B\",[1])\n", platform::error::kFactSyntax, "line 2, column 1"},
        BadFile{"SpaceAfterName", "scale(\"B\" ,[1])\n", platform::error::kFactSyntax, "line 2, column 10"},
        BadFile{"SpaceBeforeString", "scale( \"B\",[1])\n", platform::error::kFactSyntax, "line 2, column 7"},
        BadFile{"TooLarge", "scale(\"B\",[1,32768])\n", platform::error::kIntegerRange, "line 2, column 14"},
        BadFile{"MissingQuote", "scale(\"B,[1])\n", platform::error::kFactSyntax, "line 2, column"},
        BadFile{"MissingBracket", "scale(\"B\",[1,2)\n", platform::error::kFactSyntax, "line 2, column 15"},
        BadFile{"MissingParenthesis", "scale(\"B\",[1]\n", platform::error::kFactSyntax, "line 2, column 14"},
        BadFile{"TooFewFields", "scale(\"B\")\n", platform::error::kFactSyntax, "line 2, column 10"},
        BadFile{"WrongFieldType", "str(\"B\",[1])\n", platform::error::kFactSyntax, "line 2, column 9"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST_F(CatalogueTest, AMissingFileIsARunTimeErrorNamingIt) {
  modara::Catalogue c;
  // The path is only put together and no file is written there, so the load has nothing to open.
  const std::string file = folder.path("songs.dat");
  const std::optional<platform::RunTimeError> e = caught_error([&] { c.load(file); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->number(), platform::error::kFileNotFound);
  EXPECT_NE(std::string(e->what()).find(file), std::string::npos) << e->what();
}

}  // namespace
