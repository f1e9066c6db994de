/*
 * Checks format, which puts the next value in place of each % placeholder and returns the text, by
 * way of a table of formats, values and wanted results. The outcome depends on the type of the
 * value as well as on the conversion letter, and a lone % shows a value in its natural form. The
 * later tests cover values that contain % themselves, and the two errors: too few values, and a
 * result of more than 65533 characters.
 */
#include "platform/io/format.h"

#include <gtest/gtest.h>

#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

using platform::Char;
using platform::format;
using platform::FormatArg;
using platform::error::kFormatValues;
using platform::error::kStringTooLong;

struct Case {
  const char* fmt;
  std::vector<FormatArg> args;
  std::string want;
};

TEST(Format, FlagsWidthPrecisionAndConversions) {
  // Integers show as 16 bits, so -1 is ffff under %x and 65535 under %u. Zeros pad numbers only,
  // after the sign: -42 in %05d gives -0042, while inf, characters and texts get blanks, and a -
  // flag cancels the zeros. A real under %d is rounded, 2.5 to 3. Values left over are ignored.
  const Case cases[] = {
      {" %s %s chord", {"E", "maj7"}, " E maj7 chord"},
      {"no placeholders", {1, 2}, "no placeholders"},
      // Integers.
      {"%d", {42}, "42"},
      {"[%5d]", {42}, "[   42]"},
      {"[%-5d]", {42}, "[42   ]"},
      {"[%05d]", {42}, "[00042]"},
      {"[%05d]", {-42}, "[-0042]"},
      {"[%-05d]", {42}, "[42   ]"},
      {"[%2d]", {12345}, "[12345]"},
      {"%.3d", {7}, "007"},
      {"%x", {255}, "ff"},
      {"%04x", {10}, "000a"},
      {"%x", {-1}, "ffff"},
      {"%u", {-1}, "65535"},
      {"%u", {40000L}, "40000"},
      {"%u", {-32768}, "32768"},
      {"%x", {-32768}, "8000"},
      {"%c", {65}, "A"},
      {"[%03c]", {65}, "[  A]"},
      {"%s", {42}, "42"},
      {"%", {-7}, "-7"},
      // Characters.
      {"%c", {Char{66}}, "B"},
      {"%", {Char{66}}, "B"},
      {"%d", {Char{66}}, "66"},
      {"%x", {Char{176}}, "b0"},
      {"[%3c]", {Char{'x'}}, "[  x]"},
      {"[%03c]", {Char{'x'}}, "[  x]"},
      // Texts.
      {"%s", {"abc"}, "abc"},
      {"%", {"abc"}, "abc"},
      {"%.2s", {"abc"}, "ab"},
      {"%.5s", {"abc"}, "abc"},
      {"%.0s|", {"abc"}, "|"},
      {"[%5.2s]", {"abc"}, "[   ab]"},
      {"[%-5s]", {"ab"}, "[ab   ]"},
      {"[%05s]", {"ab"}, "[   ab]"},
      {"%d", {"12"}, "12"},
      // Reals.
      {"%f", {2.5}, "2.500000"},
      {"%.2f", {3.14159}, "3.14"},
      {"[%8.3f]", {3.14159}, "[   3.142]"},
      {"[%08.2f]", {-3.14159}, "[-0003.14]"},
      {"%e", {12345.678}, "1.234568e+04"},
      {"%.3g", {1234.5}, "1.23e+03"},
      {"%g", {0.0001}, "0.0001"},
      {"%", {2.5}, "2.5"},
      {"%", {3.0}, "3"},
      {"%", {0.1}, "0.1"},
      {"%.2", {2.0}, "2.00"},
      {"%d", {2.5}, "3"},
      {"%f", {2}, "2.000000"},
      {"[%05f]", {1.0 / 0.0}, "[  inf]"},
      // What follows a placeholder and is not part of it stays text.
      {"%%", {1, 2}, "12"},  // every % takes a value: there is no escape
      {"%q", {5}, "5q"},
      {"%.", {3}, "3."},
      {"%-", {3}, "3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format(c.fmt, c.args), c.want) << "format \"" << c.fmt << "\"";
  }
}

TEST(Format, PercentInsideAValueIsNeverInterpreted) {
  EXPECT_EQ(format("%s", {"100%d"}), "100%d");
  EXPECT_EQ(format("%s and %s", {"%n%s%x", "%"}), "%n%s%x and %");
  // The precision counts characters of the value, so three of its five % signs remain.
  EXPECT_EQ(format("%.3s", {"%%%%%"}), "%%%");
}

TEST(Format, FewerValuesThanPlaceholdersIsAnError) {
  EXPECT_EQ(error_number_of([] { format("%d and %d", {1}); }), kFormatValues);
  EXPECT_EQ(error_number_of([] { format("total%", {}); }), kFormatValues) << "a trailing lone %";
  EXPECT_EQ(error_number_of([] { format("%s", {}); }), kFormatValues);
}

TEST(Format, ResultLongerThanTheLongestTextIsAnError) {
  std::string longest(65533, 'a');
  // The limit is on the whole result: 65533 characters pass, and the one "!" added below makes
  // 65534 and fails.
  EXPECT_EQ(format("%s", {longest}).size(), 65533u);
  EXPECT_EQ(format("%65533d", {1}).size(), 65533u);
  EXPECT_EQ(error_number_of([&] { format("%s!", {longest}); }), kStringTooLong);
  EXPECT_EQ(error_number_of([] { format("%65534d", {1}); }), kStringTooLong);
  // This width has more digits than a 64-bit integer can hold; it must count as too long and not
  // wrap to some small width.
  EXPECT_EQ(error_number_of([] { format("%99999999999999999999d", {1}); }), kStringTooLong);
  EXPECT_EQ(error_number_of([] { format("%.70000f", {1.0}); }), kStringTooLong);
}

}  // namespace
