/*
 * Checks that lines of text become facts in a typed section, and that a bad line raises an error
 * with its source, line and column. make_section declares the kinds that the text may use. The
 * fixture writes text to a file for load_fact_file, while later tests give it to load_fact_text
 * or, piece by piece, to a FactLineFeeder, which needs a finish call after the last feed.
 * all_facts reads the section back for comparison with values built by fact, term and ints.
 * Loading appends and keeps what came before an error, so tests that need a clean start clear the
 * section or make another.
 */
#include "platform/facts/fact_loader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>

#include "fact_values.h"
#include "temp_folder.h"

#include "platform/error_numbers.h"
#include "platform/facts/fact_line_feeder.h"
#include "platform/run_time_error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The catalogue's six kinds, and a few kinds with the other field types.
FactSection make_section() {
  const Type text = Type::string();
  // A domain lists alternatives, each with its own argument types. cr has none and is written
  // bare, while fkey and char need their argument in parentheses.
  auto key = std::make_shared<Domain>(Domain{
      "key", {{"cr", {}}, {"fkey", {Type::integer()}}, {"char", {Type::character()}}}});
  auto stored = std::make_shared<Domain>(Domain{
      "stored_value", {{"int", {Type::integer()}}, {"str", {text}}, {"real", {Type::real()}}}});
  auto control = std::make_shared<Domain>(Domain{"control", {{"control", {text, text, text}}}});
  // The order of the kinds matters to the tests: all_facts returns facts in this order, and the
  // message for an unknown kind lists the names from scale onwards. New kinds are best added at
  // the end.
  return FactSection(
      "test", {{"scale", {text, Type::list_of(Type::integer())}},
               {"str", {text, text}},
               {"cmdmnu", {text, text}},
               {"tit", {text}},
               {"topline", {text}},
               {"batchfile", {text}},
               {"quick_key", {Type::of(key), text}},
               {"stored", {text, Type::of(stored)}},
               {"menu", {Type::of(control), Type::list_of(Type::of(key))}},
               {"grid", {Type::list_of(Type::list_of(Type::integer()))}},
               {"letter", {Type::character()}},
               {"marker", {}}});
}

Value ints(std::initializer_list<int> values) {
  platform::IntList list;
  // The cast narrows without a check, so callers must pass numbers from -32768 to 32767.
  for (int v : values) list.push_back(static_cast<std::int16_t>(v));
  return list;
}
Value term(std::string functor, std::vector<Value> args = {}) {
  return Term{std::move(functor), std::move(args)};
}
FactValues fact(std::string kind, std::vector<Value> fields) {
  return {std::move(kind), std::move(fields)};
}

// Every fact of the section, kind by kind in declaration order.
std::vector<FactValues> all_facts(const FactSection& section) {
  // The order of the file survives only within a kind. For scale b, topline t, scale a, the result
  // is scale b, scale a, topline t, so expected lists must be grouped the same way.
  std::vector<FactValues> facts;
  for (const KindDecl& kind : section.kinds()) {
    const std::vector<FactValues> of_kind = values_of(section.facts(kind.name));
    facts.insert(facts.end(), of_kind.begin(), of_kind.end());
  }
  return facts;
}

// The run-time error that `load` raises; nothing, and a test failure, when it raises none.
template <typename Load>
std::optional<RunTimeError> error_from(Load load) {
  // Only RunTimeError is caught. Another type of exception passes through, and the test framework
  // reports it as a failure of the test.
  try {
    load();
  } catch (const RunTimeError& e) {
    return e;
  }
  // ADD_FAILURE records the failure but does not leave the function, so an empty result still goes
  // back. Callers check it before they look inside.
  ADD_FAILURE() << "loaded without error";
  return std::nullopt;
}

// Each test writes its files into a fresh folder of its own.
class FactLoaderTest : public ::testing::Test {
 protected:
  // Writes `content` byte for byte and returns the file's name.
  std::string write_file(const std::string& content) const {
    // The file name is the same each time, so a text has to be loaded before the next one is
    // written.
    return folder_.write("facts.dat", content);
  }

  testing_support::TempFolder folder_{"modara-facts"};
  // The framework builds a fresh fixture for each test, so no facts carry over from one test to
  // another.
  FactSection section_ = make_section();
};

struct GoodCase {
  const char* name;
  std::string text;
  std::vector<FactValues> facts;
};
// The test framework finds this overload by the type of the parameter and prints the short name.
// Without it, a failure would show the raw contents of the case.
void PrintTo(const GoodCase& good, std::ostream* out) { *out << good.name; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class LoadsWell : public FactLoaderTest, public ::testing::WithParamInterface<GoodCase> {};

TEST_P(LoadsWell, GivesTheseFacts) {
  load_fact_file(section_, write_file(GetParam().text));
  EXPECT_EQ(all_facts(section_), GetParam().facts);
}

using namespace std::string_literals;

// Some expected values are easy to misread. An unknown escape such as \q keeps its backslash, -0
// is read as 0, and a CR inside a string stays part of it. Spaces are accepted before an integer,
// also inside fkey( 5). Byte 0x1A ends the file even in the middle of a line. In a C++ literal, \x
// takes in as many hexadecimal digits as follow, so the character after \x1a must not be one; the
// g of "garbage" ends it.
INSTANTIATE_TEST_SUITE_P(
    Text, LoadsWell,
    ::testing::Values(
        GoodCase{"Canonical", "scale(\"Major\",[1,2,3,4,5,6,7,8])\n",
                 {fact("scale", {"Major", ints({1, 2, 3, 4, 5, 6, 7, 8})})}},
        GoodCase{"Escapes", R"(str("a\"b\\c\nd\qe\\","x"))" "\n",
                 {fact("str", {"a\"b\\c\nd\\qe\\", "x"})}},
        GoodCase{"BackslashBeforeClosingQuoteIsAnEscape", R"(tit("\\"))",
                 {fact("tit", {"\\"})}},
        GoodCase{"SpacesBeforeIntegers", "scale(\"x\",[ 1,  -2, 3])\n",
                 {fact("scale", {"x", ints({1, -2, 3})})}},
        GoodCase{"IntegerLimits", "scale(\"x\",[32767,-32768,0,-0])\n",
                 {fact("scale", {"x", ints({32767, -32768, 0, 0})})}},
        GoodCase{"EmptyList", "scale(\"x\",[])\n", {fact("scale", {"x", ints({})})}},
        GoodCase{"TextAfterTheFactIsIgnored", "tit(\"a\") this is a comment, \"\n",
                 {fact("tit", {"a"})}},
        GoodCase{"NoLineBreakAtTheEnd", "tit(\"a\")\ntit(\"b\")",
                 {fact("tit", {"a"}), fact("tit", {"b"})}},
        GoodCase{"CrLfLineEnds", "tit(\"a\")\r\nstr(\"n\",\"t\")\r\n",
                 {fact("str", {"n", "t"}), fact("tit", {"a"})}},
        GoodCase{"EndOfFileMarkEndsTheFile", "tit(\"a\")\r\n\x1a\r\nnot a fact\n\n",
                 {fact("tit", {"a"})}},
        GoodCase{"EndOfFileMarkMidLine", "tit(\"a\")\x1agarbage", {fact("tit", {"a"})}},
        GoodCase{"HighBytesKept", "tit(\"\xb0\xc4\xff\r\")\n", {fact("tit", {"\xb0\xc4\xff\r"})}},
        GoodCase{"EmptyFile", "", {}},
        GoodCase{"FileOrderIsStoreOrder", "scale(\"b\",[2])\ntopline(\"t\")\nscale(\"a\",[1])\n",
                 {fact("scale", {"b", ints({2})}), fact("scale", {"a", ints({1})}),
                  fact("topline", {"t"})}},
        GoodCase{"DomainTerms",
                 "quick_key(cr,\"go\")\nquick_key(fkey( 5),\"help\")\n"
                 "quick_key(char('\\''),\"quote\")\n"
                 "menu(control(\"a\",\"b\",\"c\"),[cr,fkey(-1),char('x')])\n",
                 {fact("quick_key", {term("cr"), "go"}),
                  fact("quick_key", {term("fkey", {std::int16_t{5}}), "help"}),
                  fact("quick_key", {term("char", {Char{'\''}}), "quote"}),
                  fact("menu", {term("control", {"a", "b", "c"}),
                                List{term("cr"), term("fkey", {std::int16_t{-1}}),
                                     term("char", {Char{'x'}})}})}},
        GoodCase{"Reals", "stored(\"a\",real(2.5))\nstored(\"b\",real(-3))\n"
                          "stored(\"c\",real(1.25e2))\nstored(\"d\",int(7))\n",
                 {fact("stored", {"a", term("real", {2.5})}),
                  fact("stored", {"b", term("real", {-3.0})}),
                  fact("stored", {"c", term("real", {125.0})}),
                  fact("stored", {"d", term("int", {std::int16_t{7}})})}},
        GoodCase{"KindWithoutFields", "marker\nmarker()\nmarker() and a comment\n",
                 {fact("marker", {}), fact("marker", {}), fact("marker", {})}},
        // The list is wrapped in a Value so that it is one field: a braced List alone would
        // initialise the fields themselves with some compilers.
        GoodCase{"CharsAndNestedLists", "letter('\\n')\nletter('\xc4')\ngrid([[1,2],[],[ 3]])\n",
                 {fact("grid", {Value(List{ints({1, 2}), ints({}), ints({3})})}),
                  fact("letter", {Char{'\n'}}), fact("letter", {Char{0xc4}})}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that must fail, with the place of the error. Lines and columns count from 1, and a column
// may lie one past the last character when the line ends too early.
struct BadCase {
  const char* name;
  std::string text;
  int number;
  int line;
  int column;
  const char* says;  // a part of the message
};
void PrintTo(const BadCase& bad, std::ostream* out) { *out << bad.name; }

class FailsToLoad : public FactLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(FailsToLoad, NamesTheErrorAndItsPlace) {
  const BadCase& bad = GetParam();
  const std::string file = write_file(bad.text);
  const std::optional<RunTimeError> error = error_from([&] { load_fact_file(section_, file); });
  ASSERT_TRUE(error);
  const std::string message = error->what();
  EXPECT_EQ(error->number(), bad.number) << message;
  // The message has to begin with the place, so the start is compared instead of searched for. The
  // text after it is checked loosely, by one telling part.
  const std::string place = file + ", line " + std::to_string(bad.line) + ", column " +
                            std::to_string(bad.column) + ": ";
  EXPECT_EQ(message.substr(0, place.size()), place) << message;
  EXPECT_NE(message.find(bad.says), std::string::npos) << message;
}

// Integers outside 16 bits have an error number of their own. A real that is out of range, such as
// 1e999, counts as a syntax error.
constexpr int kSyntax = error::kFactSyntax;
constexpr int kRange = error::kIntegerRange;

// The column is where the unexpected text begins. In scale("x",[1, 32768]) the bracket is column
// 11, the 1 is 12, the comma 13 and the space 14, so the error is at 15, the first digit and not
// the space. For tit("abc) the text ends at column 9, and the missing quote is reported at 10,
// together with column 5, where the string began.
INSTANTIATE_TEST_SUITE_P(
    Text, FailsToLoad,
    ::testing::Values(
        BadCase{"EmptyLine", "tit(\"a\")\n\ntit(\"b\")\n", kSyntax, 2, 1, "empty lines"},
        BadCase{"EmptyCrLfLine", "tit(\"a\")\r\n\r\ntit(\"b\")\r\n", kSyntax, 2, 1, "empty"},
        BadCase{"OnlyALineBreak", "\n", kSyntax, 1, 1, "empty"},
        BadCase{"CapitalisedKind", "Scale(\"x\",[])\n", kSyntax, 1, 1,
                "unknown fact kind 'Scale'; expected one of scale, str,"},
        // Kinds met before are found again by their first letter and length: a kind that
        // shares both is still told apart.
        BadCase{"MisspeltKindAfterAKnownOne", "scale(\"x\",[1])\nscald(\"y\",[2])\n", kSyntax, 2, 1,
                "unknown fact kind 'scald'"},
        BadCase{"BlankBeforeKind", " tit(\"a\")\n", kSyntax, 1, 1, "found a space"},
        BadCase{"IntegerTooLarge", "scale(\"x\",[1, 32768])\n", kRange, 1, 15,
                "integer 32768 is outside -32768..32767"},
        BadCase{"IntegerTooSmall", "scale(\"x\",[-32769])\n", kRange, 1, 12, "-32769"},
        BadCase{"VeryLongInteger", "scale(\"x\",[99999999999999999999])\n", kRange, 1, 12,
                "outside"},
        BadCase{"MissingClosingQuote", "tit(\"abc)\n", kSyntax, 1, 10,
                "expected '\"' to close the string that begins at column 5"},
        BadCase{"EscapedQuoteLeavesStringOpen", R"(tit("abc\"))", kSyntax, 1, 12, "'\"'"},
        BadCase{"MissingOpeningQuote", "tit(abc)\n", kSyntax, 1, 5,
                "expected a string in double quotes, found 'a'"},
        BadCase{"MissingClosingBracket", "scale(\"x\",[1,2)\n", kSyntax, 1, 15,
                "expected ',' or ']' in the list, found ')'"},
        BadCase{"MissingOpeningBracket", "scale(\"x\",1])\n", kSyntax, 1, 11,
                "expected a list in square brackets"},
        BadCase{"MissingClosingParenthesis", "tit(\"a\"\n", kSyntax, 1, 8,
                "expected ')': tit has 1 field, found the end of the line"},
        BadCase{"MissingOpeningParenthesis", "tit\"a\")\n", kSyntax, 1, 4, "'(' after tit"},
        BadCase{"MissingComma", "str(\"a\"\"b\")\n", kSyntax, 1, 8, "expected ',': str has 2"},
        BadCase{"TooFewFields", "str(\"a\")\n", kSyntax, 1, 8, "str has 2 fields, found ')'"},
        BadCase{"TooManyFields", "tit(\"a\",\"b\")\n", kSyntax, 1, 8, "tit has 1 field, found ','"},
        BadCase{"StringForList", "scale(\"x\",\"1\")\n", kSyntax, 1, 11, "a list"},
        BadCase{"StringInIntegerList", "scale(\"x\",[\"1\"])\n", kSyntax, 1, 12, "an integer"},
        BadCase{"BlankAfterClosingQuote", "str(\"a\" ,\"b\")\n", kSyntax, 1, 8, "found a space"},
        BadCase{"BlankBeforeOpeningQuote", "str(\"a\", \"b\")\n", kSyntax, 1, 9, "a space"},
        BadCase{"BlankAfterInteger", "scale(\"x\",[1 ,2])\n", kSyntax, 1, 13, "a space"},
        BadCase{"BlankInEmptyList", "scale(\"x\",[ ])\n", kSyntax, 1, 13, "found ']'"},
        BadCase{"TabBeforeInteger", "scale(\"x\",[\t1])\n", kSyntax, 1, 12, "found a tab"},
        BadCase{"MinusWithoutDigits", "scale(\"x\",[-])\n", kSyntax, 1, 13, "digit after '-'"},
        BadCase{"ErrorOnALaterLine", "tit(\"a\")\r\ntit(\"b\")\r\nscale(\"x\",[1,,2])\r\n",
                kSyntax, 3, 14, "an integer, found ','"},
        BadCase{"UnknownAlternative", "quick_key(Cr,\"go\")\n", kSyntax, 1, 11,
                "a value of the domain key (one of cr, fkey, char), found 'Cr'"},
        BadCase{"AlternativeWithoutArguments", "quick_key(fkey,\"go\")\n", kSyntax, 1, 15,
                "'(' after fkey"},
        BadCase{"WrongArgumentType", "quick_key(char(5),\"go\")\n", kSyntax, 1, 16,
                "a character in single quotes"},
        BadCase{"FieldsForAKindWithout", "marker(1)\n", kSyntax, 1, 8,
                "expected ')': marker has no fields, found '1'"},
        BadCase{"UnclosedCharacter", "letter('ab')\n", kSyntax, 1, 10, "to close the character"},
        BadCase{"EmptyCharacter", "letter('')\n", kSyntax, 1, 9, "a character between"},
        BadCase{"FractionWithoutDigits", "stored(\"a\",real(1.))\n", kSyntax, 1, 19,
                "a digit after '.'"},
        BadCase{"RealOutOfRange", "stored(\"a\",real(1e999))\n", kSyntax, 1, 17, "out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

// Facts are stored as their lines are read, and an error does not take them back. A caller that
// wants all or nothing has to clear the section itself.
TEST_F(FactLoaderTest, FactsBeforeABadLineStay) {
  EXPECT_THROW(load_fact_file(section_, write_file("tit(\"a\")\ntit(\"b\")\ntit(c)\n")),
               RunTimeError);
  EXPECT_EQ(values_of(section_.facts("tit")), (std::vector<FactValues>{fact("tit", {"a"}), fact("tit", {"b"})}));
}

TEST_F(FactLoaderTest, LoadingAppendsToWhatIsThere) {
  section_.add("tit", {"old"});
  load_fact_file(section_, write_file("tit(\"new\")\n"));
  EXPECT_EQ(values_of(section_.facts("tit")), (std::vector<FactValues>{fact("tit", {"old"}), fact("tit", {"new"})}));
}

TEST_F(FactLoaderTest, LongLinesAndManyLines) {
  std::string list = "[";
  // Writes -0,-1,-2 and so on. The remainder keeps the numbers within 16 bits should the count be
  // raised; with 20000 entries it changes nothing, so the last one is -19999.
  for (int i = 0; i < 20000; ++i) list += (i ? ",-" : "-") + std::to_string(i % 30000);
  std::string text = "scale(\"" + std::string(100000, 'n') + "\"," + list + "])\n";
  for (int i = 0; i < 5000; ++i) text += "tit(\"t" + std::to_string(i) + "\")\n";
  load_fact_file(section_, write_file(text));
  ASSERT_EQ(section_.facts("scale").size(), 1U);
  EXPECT_EQ(section_.facts("scale")[0].fields[0].as_string().size(), 100000U);
  EXPECT_EQ(section_.facts("scale")[0].fields[1].as_int_list().size(), 20000U);
  EXPECT_EQ(section_.facts("scale")[0].fields[1].as_int_list()[19999], -19999);
  ASSERT_EQ(section_.facts("tit").size(), 5000U);
  EXPECT_EQ(section_.facts("tit")[4999].fields[0].as_string(), "t4999");
}

// Files are read in chunks of 64 KiB: a CR LF, an end-of-file mark or an error can fall on
// either side of a chunk's end, and lines still come out whole, with the right numbers.
TEST_F(FactLoaderTest, LinesAcrossChunkEnds) {
  const std::size_t chunk = std::size_t{1} << 16;
  // Counted from 0, byte 65535 is the last of the first chunk. The CR lands there, so that its LF
  // opens the next chunk, then on the first byte of the second chunk, and then one byte further
  // on.
  for (std::size_t cr_at : {chunk - 1, chunk, chunk + 1}) {
    // Loading appends, and the previous round left its facts here, so without this the count of
    // three would fail from the second round on.
    section_.clear();
    // A first line long enough that its CR lands at byte `cr_at`.
    const std::string head = "tit(\"";
    const std::string tail = "\")";
    // The padding makes the line exactly cr_at bytes long: 5 for the head, 2 for the tail and
    // cr_at - 7 letters. The CR that follows is therefore at offset cr_at.
    const std::string first = head + std::string(cr_at - head.size() - tail.size(), 'a') + tail;
    const std::string text = first + "\r\ntit(\"b\")\r\ntit(\"c\")\x1a tit(\"not read\")";
    load_fact_file(section_, write_file(text));
    ASSERT_EQ(section_.facts("tit").size(), 3U) << cr_at;
    EXPECT_EQ(section_.facts("tit")[0].fields[0].as_string().size(), cr_at - head.size() - tail.size());
    EXPECT_EQ(values_of(section_.facts("tit")[2]), fact("tit", {"c"})) << "the end-of-file mark ends the last line";
    const std::optional<RunTimeError> error =
        error_from([&] { load_fact_file(section_, write_file(first + "\r\n\r\n")); });
    ASSERT_TRUE(error);
    EXPECT_NE(std::string(error->what()).find("line 2, column 1"), std::string::npos) << error->what();
  }
}

// Errors about the file itself name only the file, with no line or column. The function returns
// nothing because ASSERT_TRUE leaves by a plain return, and that ends this helper only, not the
// calling test.
void expect_file_error(FactSection& section, const std::string& file, int number) {
  const std::optional<RunTimeError> error = error_from([&] { load_fact_file(section, file); });
  ASSERT_TRUE(error) << file;
  EXPECT_EQ(error->number(), number) << error->what();
  EXPECT_EQ(std::string(error->what()).rfind(file + ": ", 0), 0U) << error->what();
}

TEST_F(FactLoaderTest, FileThatCannotBeOpened) {
  expect_file_error(section_, folder_.path("missing.dat"), error::kFileNotFound);
  // A folder gets the same error number as a missing file.
  expect_file_error(section_, folder_.dir().string(), error::kFileNotFound);
  EXPECT_EQ(section_.size(), 0U);
}

TEST_F(FactLoaderTest, ReadThatFails) {
  // Opens like a file, but reading at its start fails with an I/O error.
  const std::string unreadable = "/proc/self/mem";
  if (!fs::exists(unreadable)) GTEST_SKIP() << "no " << unreadable << " here";
  // The file opens without trouble, so the failure must carry the number for reading and not the
  // one for opening.
  expect_file_error(section_, unreadable, error::kReadFailed);
}

TEST_F(FactLoaderTest, OnlyRegularFilesAreRead) {
  expect_file_error(section_, "/dev/zero", error::kFileNotFound);

  // A FIFO with a writer that never closes it: reading it would wait for ever.
  const std::string fifo = folder_.path("fifo.dat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening for both reading and writing does not wait for another side on Linux. With O_WRONLY
  // and O_NONBLOCK the call would fail as long as nobody has the FIFO open for reading.
  const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "tit(\"a\")\n", 9), 9);
  // The load runs on its own thread so that a loader that waits on the FIFO gives a failed check
  // after ten seconds instead of a test that hangs. The thread uses section_ and fifo by
  // reference, so it has to end before they go.
  std::future<std::optional<RunTimeError>> load = std::async(std::launch::async, [&] {
    return error_from([&] { load_fact_file(section_, fifo); });
  });
  const bool returned = load.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  ::close(writer);  // lets a load that waits on the FIFO come back
  // This check comes after the writer is closed on purpose. A failed ASSERT returns at once, and
  // the destructor of a future from std::async waits for its thread, which could still be blocked
  // on an open FIFO.
  ASSERT_TRUE(returned) << "loading a FIFO waited for its writer";
  const std::optional<RunTimeError> error = load.get();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), error::kFileNotFound);
  EXPECT_EQ(std::string(error->what()), fifo + ": cannot be opened for reading: it is not a regular file (a FIFO)");
  EXPECT_EQ(section_.size(), 0U);
}

TEST_F(FactLoaderTest, AFactMustEndWithinTheLineLimit) {
  // The string never closes within the limit; the file holds twice that.
  const std::string file = write_file("tit(\"a\")\ntit(\"" + std::string(2 * kMaxFactLineBytes, 'a') + "\")\n");
  const std::optional<RunTimeError> error = error_from([&] { load_fact_file(section_, file); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), error::kFactSyntax);
  // The column is the first byte past the limit. The string was still open there, yet the message
  // is about the length and not about a missing quote.
  EXPECT_EQ(std::string(error->what()), file + ", line 2, column " + std::to_string(kMaxFactLineBytes + 1) +
                                            ": the fact goes on past the first " +
                                            std::to_string(kMaxFactLineBytes) + " bytes of its line");

  // Spaces before an integer may fill a line up to the limit, and no further.
  const std::string head = "scale(\"x\",[";
  const std::string tail = "1])";
  // Head, spaces and tail together fill the limit exactly. The CR LF after them is not counted, so
  // this line loads, while one more space pushes the closing parenthesis over the limit.
  const std::string spaces(kMaxFactLineBytes - head.size() - tail.size(), ' ');
  // A new section, because section_ already holds the fact from the first line of the text that
  // failed.
  FactSection section = make_section();
  load_fact_file(section, write_file(head + spaces + tail + "\r\n"));
  EXPECT_EQ(all_facts(section), (std::vector<FactValues>{fact("scale", {"x", ints({1})})}));
  EXPECT_EQ(error_from([&] { load_fact_file(section, write_file(head + spaces + " " + tail)); })->number(),
            error::kFactSyntax);
}

// Text that goes on without end: `start`, then `body` over and over.
struct EndlessCase {
  const char* name;
  std::string start;
  char body;
  int column;          // where the error is; 0 for the line limit's column
  const char* says;
  std::size_t pieces;  // the most pieces of 64 KiB taken before the error
};
void PrintTo(const EndlessCase& endless, std::ostream* out) { *out << endless.name; }

constexpr std::size_t kPiece = std::size_t{1} << 16;
// This many pieces hold more bytes than the limit allows, whether or not the limit is a multiple
// of the piece size, so an endless line must have failed by then.
constexpr std::size_t kPiecesToTheLimit = kMaxFactLineBytes / kPiece + 1;

class EndlessLine : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessLine, EndsInAnErrorWithinBoundedMemory) {
  const EndlessCase& endless = GetParam();
  FactSection section = make_section();
  FactLineFeeder feeder(section, "endless");
  const std::string piece(kPiece, endless.body);
  std::size_t pieces = 0;
  std::size_t most_held = 0;
  const std::optional<RunTimeError> error = error_from([&] {
    feeder.feed(endless.start);
    // The bound ends the loop even if the feeder never raises an error. error_from then reports
    // the missing error instead of the test running on for ever.
    while (pieces < 4 * kPiecesToTheLimit) {
      // Counted before the call because feed leaves by an exception, and the piece that brings the
      // error has to be included.
      ++pieces;
      feeder.feed(piece);
      // Measured after each piece that was accepted, so it covers what the feeder keeps from one
      // call to the next.
      most_held = std::max(most_held, feeder.held_bytes());
    }
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), error::kFactSyntax) << error->what();
  const std::size_t column = endless.column != 0 ? static_cast<std::size_t>(endless.column) : kMaxFactLineBytes + 1;
  const std::string message = error->what();
  EXPECT_EQ(message.rfind("endless, line 1, column " + std::to_string(column) + ": ", 0), 0U) << message;
  EXPECT_NE(message.find(endless.says), std::string::npos) << message;
  EXPECT_LE(pieces, endless.pieces);
  // The feeder may hold a line up to the limit and the piece that carried it over, but nothing
  // that grows with the length of the input.
  EXPECT_LE(most_held, kMaxFactLineBytes + kPiece);
}

// The first three lines are wrong whatever follows, so they must fail by the first piece and not
// be collected up to the limit. The last three could still become valid facts, so only the limit
// can stop them.
INSTANTIATE_TEST_SUITE_P(
    Text, EndlessLine,
    ::testing::Values(
        // A NUL cannot start a kind name: the first piece shows that the line is no fact.
        EndlessCase{"Zeros", "", '\0', 1, "found character 0", 1},
        EndlessCase{"UnknownKind", "note(", 'a', 1, "unknown fact kind 'note'", 1},
        EndlessCase{"BlankAfterAString", "tit(\"a\"", ' ', 8, "found a space", 1},
        EndlessCase{"StringWithoutEnd", "tit(\"", 'a', 0, "goes on past", kPiecesToTheLimit},
        EndlessCase{"SpacesBeforeAnInteger", "scale(\"x\",[", ' ', 0, "goes on past", kPiecesToTheLimit},
        EndlessCase{"DigitsWithoutEnd", "scale(\"x\",[1", '1', 0, "goes on past", kPiecesToTheLimit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FactLineFeeder, ACommentAfterACompleteFactIsSkippedNotHeld) {
  FactSection section = make_section();
  FactLineFeeder feeder(section, "comment");
  feeder.feed("tit(\"a\") and then a very long comment");
  const std::string piece(kPiece, 'x');
  // The comment runs to more than twice the line limit. The limit applies to the fact, which is
  // complete here, and not to the text behind it.
  for (std::size_t i = 0; i < 2 * kPiecesToTheLimit; ++i) {
    feeder.feed(piece);
    ASSERT_EQ(feeder.held_bytes(), 0U);
  }
  // The line break ends the skipped comment, and the next fact must be read as usual. It has no
  // line break of its own, so finish follows before the facts are compared.
  feeder.feed("\ntit(\"b\")");
  feeder.finish();
  EXPECT_EQ(all_facts(section), (std::vector<FactValues>{fact("tit", {"a"}), fact("tit", {"b"})}));
}

// The outcome of loading: the facts, or the error's number and message.
struct Outcome {
  std::vector<FactValues> facts;
  std::optional<std::pair<int, std::string>> error;
  // Compares the facts as well as the error's number and message, so two ways of loading are equal
  // only if they also fail in the same place.
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
// Prints the number of facts and not their contents, because some of the texts here are longer
// than the line limit.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << outcome.facts.size() << " facts";
  if (outcome.error) *out << ", error " << outcome.error->first << ": " << outcome.error->second;
}

template <typename Load>
Outcome outcome_of(Load load) {
  FactSection section = make_section();
  Outcome outcome;
  try {
    load(section);
  } catch (const RunTimeError& e) {
    outcome.error = std::make_pair(e.number(), std::string(e.what()));
  }
  // Read after the catch block, so the facts stored before an error are part of the outcome too.
  outcome.facts = all_facts(section);
  return outcome;
}

TEST(FactLineFeeder, WhereThePiecesAreCutChangesNothing) {
  const std::string long_string(kMaxFactLineBytes + 10, 's');
  // The two scale lines with spaces are measured to the byte: the head takes 11 and the tail 3, so
  // limit - 14 spaces give exactly the limit, and limit - 13 give one byte more. A change to the
  // head or tail must change these numbers as well.
  const std::string texts[] = {
      "tit(\"a\")\r\nscale(\"x\",[1, 2,-3])\r\nmarker\nmarker() c\nstr(\"a\",\"b\")",
      "tit(\"a\")\ntit(\"b\" )\n",
      "tit(\"a\")\r\n\r\n",
      "marker\r",
      "tit(\"a\")\ntit(\"" + long_string + "\")\n",                 // too long, no error within
      "tit(\"a\")\ntit(\"x\"" + long_string + "\n",                   // an error within the limit
      "tit(\"a\")" + long_string + "\ntit(\"b\")\n",                  // a long comment
      "scale(\"x\",[" + std::string(kMaxFactLineBytes - 14, ' ') + "1])",  // ends on the limit
      "scale(\"x\",[" + std::string(kMaxFactLineBytes - 13, ' ') + "1])",  // one byte past
      "scale(\"x\",[1,99999" + std::string(kMaxFactLineBytes, '9') + "])",
  };
  for (std::size_t t = 0; t < std::size(texts); ++t) {
    const std::string& text = texts[t];
    // The outcome of loading the whole text at once is the yardstick. Both ways use the source
    // name "text", because the name is part of the error message that is compared.
    const Outcome whole = outcome_of([&](FactSection& s) { load_fact_text(s, text, "text"); });
    // Small pieces cut inside names, numbers, escapes and between CR and LF. The size is a copy,
    // so replacing it for a long text does not affect the next round.
    for (std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, kPiece}) {
      if (size == 1 && text.size() > 100000) size = 997;  // byte by byte takes too long here
      const Outcome in_pieces = outcome_of([&](FactSection& s) {
        FactLineFeeder feeder(s, "text");
        // The last piece may be shorter, as substr stops at the end of the text.
        for (std::size_t at = 0; at < text.size(); at += size) feeder.feed(std::string_view(text).substr(at, size));
        feeder.finish();
      });
      EXPECT_EQ(in_pieces, whole) << "text " << t << " in pieces of " << size;
    }
  }
}

TEST(FactText, LoadsFromMemoryUnderItsSourceName) {
  FactSection section = make_section();
  load_fact_text(section, "tit(\"a\")\ntopline(\"b\")", "built-in");
  EXPECT_EQ(section.size(), 2U);
  // The second line stops right after the opening parenthesis, at column 4, so the missing string
  // is reported at column 5. Line numbers begin again at 1 for each load, although the section
  // already holds two facts.
  const std::optional<RunTimeError> error =
      error_from([&] { load_fact_text(section, "tit(\"a\")\ntit(", "built-in"); });
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(),
               "built-in, line 2, column 5: expected a string in double quotes, found the end "
               "of the line");
}

}  // namespace
}  // namespace platform
