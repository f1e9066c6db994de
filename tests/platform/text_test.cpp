/*
 * Checks the text helpers at their limits: the longest text they build, positions that count from
 * one, splits that give nullopt when they cannot be made, 16-bit patterns and rounding. The cases
 * share no state and call free functions directly, so their order does not matter. Where an error
 * number is expected, the call sits in a lambda handed to error_number_of, and 0 there stands for
 * a call that raised nothing.
 */
#include "platform/io/text.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

namespace text = platform::text;
using platform::error::kOverflow;
using platform::error::kStringTooLong;

TEST(Text, ConcatAllowsExactlyTheLongestText) {
  struct Case {
    std::size_t a, b;
    int error;
  };
  for (Case c : {Case{65532, 1, 0}, Case{0, 65533, 0}, Case{65533, 1, kStringTooLong},
                 Case{40000, 30000, kStringTooLong}}) {
    std::string a(c.a, 'a'), b(c.b, 'b');
    // The inner comparison runs once concat has returned, so it is reached by the sums that fit:
    // 65532 + 1 = 65533 passes, 65533 + 1 = 65534 is one too long.
    EXPECT_EQ(error_number_of([&] {
                std::string ab = text::concat(a, b);
                EXPECT_EQ(ab, a + b);
              }),
              c.error)
        << c.a << " + " << c.b;
  }
  EXPECT_EQ(error_number_of([] { text::checked(std::string(65534, 'x')); }), kStringTooLong);
  EXPECT_EQ(text::checked(std::string(65533, 'x')).size(), 65533u);
}

TEST(Text, SearchesCountFromOneAndFailWhenAbsent) {
  EXPECT_EQ(text::search_char("Chords", 'C'), 1);
  EXPECT_EQ(text::search_char("Chords", 's'), 6);
  EXPECT_EQ(text::search_char("Chords", 'c'), std::nullopt) << "case matters";
  EXPECT_EQ(text::search_char("", 'x'), std::nullopt);
  EXPECT_EQ(text::search_text("Scales by Key", "by"), 8);
  EXPECT_EQ(text::search_text("abab", "ab"), 1) << "the first occurrence";
  EXPECT_EQ(text::search_text("Scales", "scales"), std::nullopt);
  EXPECT_EQ(text::search_text("ab", "abc"), std::nullopt);
}

TEST(Text, FirstCharAndFront) {
  // The outer parentheses keep the commas of the pair from splitting the macro's arguments.
  EXPECT_EQ(text::first_char("abc"), (std::pair<char, std::string>{'a', "bc"}));
  EXPECT_EQ(text::first_char("a"), (std::pair<char, std::string>{'a', ""}));
  EXPECT_EQ(text::first_char(""), std::nullopt);
  // The checking form fails on another first character.
  EXPECT_EQ(text::first_char("abc", 'a'), "bc");
  EXPECT_EQ(text::first_char("abc", 'A'), std::nullopt);
  EXPECT_EQ(text::first_char("", 'a'), std::nullopt);
  EXPECT_EQ(text::char_text('\xB0'), "\xB0");

  using Split = std::pair<std::string, std::string>;
  EXPECT_EQ(text::front(2, "abc"), (Split{"ab", "c"}));
  EXPECT_EQ(text::front(3, "abc"), (Split{"abc", ""}));
  // Taking nothing from an empty text succeeds. A count below 0 or beyond the length gives
  // nullopt, not a shorter piece.
  EXPECT_EQ(text::front(0, ""), (Split{"", ""}));
  EXPECT_EQ(text::front(4, "abc"), std::nullopt);
  EXPECT_EQ(text::front(-1, "abc"), std::nullopt);
}

TEST(Text, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(text::to_upper('x'), 'X');
  EXPECT_EQ(text::to_upper('X'), 'X');
  EXPECT_EQ(text::to_lower('E'), 'e');
  EXPECT_EQ(text::to_upper('1'), '1');
  EXPECT_EQ(text::to_upper('\x84'), '\x84');  // a-umlaut in code page 437 stays as it is
  // Where char is signed, '\xB0' converts to -80; the code wanted is the unsigned one, 0xB0 = 176.
  EXPECT_EQ(text::code_of('\xB0'), 176);
}

TEST(Text, BitsWorkOnSixteenBitPatterns) {
  struct Case {
    const char* what;
    int got, want;
  };
  // Results are read back as signed 16-bit values. 0x4001 shifted left by 2 is 0x10004, whose low
  // 16 bits are 4; -1 is 0xFFFF, which a logical shift right by 1 turns into 0x7FFF = 32767.
  for (Case c : {
           Case{"and", text::bit_and(30, 7), 6},
           Case{"and of negatives", text::bit_and(-1, 112), 112},
           Case{"and keeps the sign bit", text::bit_and(-1, -2), -2},
           Case{"left", text::shift_left(7, 4), 112},
           Case{"left into the sign bit", text::shift_left(1, 15), -32768},
           Case{"left past 16 bits", text::shift_left(0x4001, 2), 4},
           Case{"right", text::shift_right(112, 4), 7},
           Case{"right is logical", text::shift_right(-1, 1), 32767},
           Case{"right of the sign bit", text::shift_right(-32768, 15), 1},
           Case{"count of 16", text::shift_right(-1, 16), 0},
           Case{"count of 0", text::shift_left(-5, 0), -5},
       }) {
    EXPECT_EQ(c.got, c.want) << c.what;
  }
}

TEST(Text, RealToIntegerAddsAHalfAndTruncates) {
  struct Case {
    double r;
    long want;
  };
  // The half is added whatever the sign, and the fraction is then dropped towards zero: -2.6 + 0.5
  // = -2.1 gives -2, where rounding to nearest would give -3.
  for (Case c : {Case{2.5, 3}, Case{-2.5, -2}, Case{2.4, 2}, Case{2.6, 3}, Case{-2.6, -2},
                 Case{-0.4, 0}, Case{0.0, 0}}) {
    EXPECT_EQ(text::to_integer(c.r), c.want) << c.r;
  }
  EXPECT_DOUBLE_EQ(text::divide(text::to_real(7), text::to_real(2)), 3.5);
  EXPECT_EQ(error_number_of([] { text::to_integer(text::divide(1.0, 0.0)); }), kOverflow);
  EXPECT_EQ(error_number_of([] { text::to_integer(1e300); }), kOverflow);
}

TEST(Text, MemoryFiguresDescribeThisProcess) {
  // The figures differ from run to run, so the test checks their signs and relative sizes, not
  // exact values.
  text::MemoryFigures m = text::memory_figures();
  EXPECT_GT(m.a, 0);
  EXPECT_GE(m.b, m.a) << "the address space holds at least what is resident";
  EXPECT_GT(m.c, 0) << "a process has a stack";
  EXPECT_GE(m.b, m.c);
  std::string report = text::memory_report(m);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 4);
  EXPECT_NE(report.find("KB"), std::string::npos);
}

}  // namespace
