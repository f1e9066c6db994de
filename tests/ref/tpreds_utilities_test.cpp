/*
 * Pins down small helpers for lists, attributes, menus, boxes and strings with literal inputs and
 * results. Where one rule needs many inputs, a case struct feeds a parameterised suite, so each
 * row runs as a test of its own. The letter lookup is checked against fixed answers first and then
 * serves as the yardstick for the prebuilt table.
 */
#include <gtest/gtest.h>

#include "platform/error_numbers.h"
#include "platform/caught_error.h"
#include "ref/general.h"
#include "ref/tpreds.h"

namespace {

using ref::Items;

TEST(ListUtilities, LengthsAndExtremes) {
  EXPECT_EQ(ref::list_length({}), 0);
  EXPECT_EQ(ref::list_length({"a", "b", "c"}), 3);
  // The second argument is a floor: it is the answer for an empty list, and 10 beats the longest
  // item's 4 below.
  EXPECT_EQ(ref::max_length({}, 7), 7);
  EXPECT_EQ(ref::max_length({"ab", "abcd", "abc"}, 0), 4);
  EXPECT_EQ(ref::max_length({"ab", "abcd", "abc"}, 10), 10);
  EXPECT_EQ(ref::min_of(3, 3), 3);
  EXPECT_EQ(ref::max_of(3, 3), 3);
  EXPECT_EQ(ref::min_of(2, -5), -5);
  EXPECT_EQ(ref::max_of(2, -5), 2);
}

struct AttrCase {
  int attr;
  int reversed;
};

class ReverseAttr : public testing::TestWithParam<AttrCase> {};

TEST_P(ReverseAttr, SwapsColoursKeepsIntensityDropsBlink) {
  EXPECT_EQ(ref::reverse_attr(GetParam().attr), GetParam().reversed);
}

// Bits 0-2 and 4-6 trade places, bit 3 stays and bit 7 is cleared. So 30 (0x1E) becomes 105
// (0x69), while 31 and 159, which differ only in bit 7, both give 121.
INSTANTIATE_TEST_SUITE_P(Attributes, ReverseAttr,
                         testing::Values(AttrCase{30, 105}, AttrCase{112, 7}, AttrCase{7, 112}, AttrCase{31, 121},
                                         AttrCase{159, 121}, AttrCase{0, 0}, AttrCase{255, 127}));

struct LetterCase {
  char typed;
  std::optional<int> index;
};

class LetterIndex : public testing::TestWithParam<LetterCase> {};

TEST_P(LetterIndex, CapitalAnywhereFirstThenLowerCaseInitial) {
  const Items items{"Open file", "eXit", "Save as"};
  EXPECT_EQ(ref::letter_index(GetParam().typed, items), GetParam().index) << GetParam().typed;
}

// 'e' finds no capital E and falls back to the initial of "eXit". 'a' and 'f' occur only as small
// letters inside items, which does not count, and a space matches nothing although two items
// contain one.
INSTANTIATE_TEST_SUITE_P(Letters, LetterIndex,
                         testing::Values(LetterCase{'x', 1}, LetterCase{'X', 1}, LetterCase{'o', 0},
                                         LetterCase{'s', 2}, LetterCase{'e', 1}, LetterCase{'a', std::nullopt},
                                         LetterCase{'f', std::nullopt}, LetterCase{' ', std::nullopt}));

TEST(LetterIndexMainMenu, PicksTheWayTheMainMenuNeeds) {
  const Items items{"Scales", "Chords", "Riffs", "Songs", "Scales by Key", "Chords by Key", "Riffs by Key",
                    "Songs by Key"};
  EXPECT_EQ(ref::letter_index('k', items), 4);
  EXPECT_EQ(ref::letter_index('c', items), 1);
  EXPECT_EQ(ref::letter_index('S', items), 0);
  EXPECT_EQ(ref::letter_index('y', items), std::nullopt);
  EXPECT_EQ(ref::letter_index('k', {}), std::nullopt);
  // A digit has no capital form, yet it is found anywhere in an item, as a capital would be.
  EXPECT_EQ(ref::letter_index('1', {"a", "b1"}), 1);
}

TEST(LetterTable, AnswersEveryCharacterAsLetterIndexDoes) {
  // The third list sets the two rules against each other: 'z' has to pick "Z" at 7 over the
  // earlier "zz", since capitals come before initials. It also holds an empty item and bytes above
  // 127.
  const std::vector<Items> lists{{},
                                 {"Open file", "eXit", "Save as"},
                                 {"scales", "Scales by Key", "chords", "", "x\xE9y", "\xB3 bar", "zz", "Z"},
                                 {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "late"}};
  for (const Items& items : lists) {
    const ref::LetterTable table(items);
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      EXPECT_EQ(table.find(c), ref::letter_index(c, items)) << code;
    }
  }
}

struct FitCase {
  platform::ScreenSize screen;
  int row, col, height, width;
  platform::Position placed;
};

class FitOnScreen : public testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreen, MovesOnlyBoxesThatCrossTheBottomOrRightEdge) {
  const FitCase c = GetParam();
  EXPECT_EQ(ref::fit_on_screen(c.screen, c.row, c.col, c.height, c.width), c.placed);
}

// A box may end exactly on the edge: 15 + 10 = 25 stays, while 20 + 10 = 30 moves the row back to
// 25 - 10 = 15. Rows and columns are judged separately.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FitOnScreen,
    testing::Values(FitCase{{25, 80}, 20, 70, 10, 15, {15, 65}},  // neither fits
                    FitCase{{25, 80}, 2, 3, 10, 15, {2, 3}},      // both fit
                    FitCase{{25, 80}, 2, 70, 10, 15, {2, 65}},    // only vertically inside
                    FitCase{{25, 80}, 20, 3, 10, 15, {15, 3}},    // only horizontally inside
                    FitCase{{25, 80}, 15, 65, 10, 15, {15, 65}},  // touching both edges: kept
                    FitCase{{50, 132}, 45, 120, 10, 15, {40, 117}}));

TEST(FrameSize, AddsOneLineOnEverySideOfAFramedBox) {
  EXPECT_EQ(ref::frame_size(0, 5, 20), (platform::ScreenSize{5, 20}));
  EXPECT_EQ(ref::frame_size(30, 5, 20), (platform::ScreenSize{7, 22}));
  EXPECT_EQ(ref::frame_size(-1, 5, 20), (platform::ScreenSize{7, 22}));
}

TEST(NthString, CountsFromOneAndFailsPastTheEnd) {
  // Index 0 gives an empty string even for an empty list, unlike a negative index or one past the
  // end, which gives no value.
  EXPECT_EQ(ref::nth_string(0, {}), "");
  EXPECT_EQ(ref::nth_string(0, {"x"}), "");
  EXPECT_EQ(ref::nth_string(1, {"x"}), "x");
  EXPECT_EQ(ref::nth_string(3, {"x", "y", "z"}), "z");
  EXPECT_EQ(ref::nth_string(2, {"x"}), std::nullopt);
  EXPECT_EQ(ref::nth_string(1, {}), std::nullopt);
  EXPECT_EQ(ref::nth_string(-1, {"x", "y"}), std::nullopt);
}

TEST(RepeatString, RepeatsAndRefusesTextsPastTheLimit) {
  EXPECT_EQ(ref::repeat_string("ab", 3), "ababab");
  EXPECT_EQ(ref::repeat_string("ab", 1), "ab");
  EXPECT_EQ(ref::repeat_string("ab", 0), "");
  EXPECT_EQ(ref::repeat_string("\xB0", 78).size(), 78u);
  // 65533 bytes is the longest result allowed; one more raises the error, as does 3 * 30000 =
  // 90000.
  EXPECT_EQ(ref::repeat_string("x", 65533).size(), 65533u);
  EXPECT_EQ(error_number_of([] { ref::repeat_string("x", 65534); }), platform::error::kStringTooLong);
  EXPECT_EQ(error_number_of([] { ref::repeat_string("abc", 30000); }), platform::error::kStringTooLong);
}

}  // namespace
