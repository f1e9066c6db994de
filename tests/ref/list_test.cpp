/*
 * Checks the list helpers of ref/list.h, which take a list of strings and return a new one or a
 * joined text. list_replace is the exception that needs a platform: it reads the new item from the
 * keyboard, so its tests open a window and queue keys before the call.
 */
#include "ref/list.h"

#include <gtest/gtest.h>

#include "headless_screen.h"
#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

using ref::Items;
using testing_support::HeadlessScreen;

TEST(ListAppend, PutsTheSecondListAfterTheFirst) {
  EXPECT_EQ(ref::list_append({}, {}), Items{});
  EXPECT_EQ(ref::list_append({"a", "b"}, {}), (Items{"a", "b"}));
  EXPECT_EQ(ref::list_append({}, {"c"}), Items{"c"});
  // Joining two lists keeps duplicates: "b" ends the first and starts the second, and both stay.
  EXPECT_EQ(ref::list_append({"a", "b"}, {"b", "c"}), (Items{"a", "b", "b", "c"}));
}

TEST(ListDelete, DropsOnlyTheFirstEqualItem) {
  const Items list{"a", "b", "c", "b"};
  EXPECT_EQ(ref::list_delete("b", list), (Items{"a", "c", "b"}));
  EXPECT_EQ(ref::list_delete("B", list), list) << "items compare case-sensitively";
  EXPECT_EQ(ref::list_delete("b ", list), list) << "and without trimming";
  EXPECT_EQ(ref::list_delete("x", {"x", "x"}), Items{"x"});
  EXPECT_EQ(ref::list_delete("x", {}), Items{});
  EXPECT_EQ(list, (Items{"a", "b", "c", "b"})) << "the input stays as it was";
}

TEST(ListReplace, PutsTheTypedLineInPlaceOfTheFirstEqualItem) {
  HeadlessScreen s;
  s.platform.windows().open(9, 7, 0, "", 0, 0, 3, 40);
  s.type("new\r");
  EXPECT_EQ(ref::list_replace(s.platform, "b", {"a", "b", "b"}), (Items{"a", "new", "b"}));

  s.type("never read\r");
  EXPECT_EQ(ref::list_replace(s.platform, "z", {"a"}), Items{"a"});
  EXPECT_EQ(ref::list_replace(s.platform, "a", {}), Items{});
  // The 11 keys are the ten characters of "never read" and its Enter, still queued after two calls
  // that found nothing to replace.
  EXPECT_EQ(s.keys().pending(), 11u) << "no line is read when no item is equal";
}

TEST(ListReplace, FailsWhenTheLineInputFails) {
  HeadlessScreen s;
  s.platform.windows().open(9, 7, 0, "", 0, 0, 3, 40);
  s.type("half");
  // Ctrl-Z fails the input even after some characters, and the result is then no list at all
  // rather than the old one.
  s.keys().push_char(testing_support::kCtrlZ);
  EXPECT_EQ(ref::list_replace(s.platform, "a", {"a"}), std::nullopt);
}

TEST(ListJoin, ConcatenatesWithoutSeparator) {
  EXPECT_EQ(ref::list_join({}), "");
  EXPECT_EQ(ref::list_join({"ab", "", "c"}), "abc");
  // Two halves make 65532 characters. One more reaches the limit of 65533 and still joins; two
  // more go past it and raise the error.
  const std::string half(32766, 'x');
  EXPECT_EQ(ref::list_join({half, half, "y"}).size(), 65533u);
  EXPECT_EQ(error_number_of([&] { ref::list_join({half, half, "yz"}); }), platform::error::kStringTooLong);
  // Asked first, the limit spares a caller the error.
  EXPECT_TRUE(ref::joins_within_limit({half, half, "y"}));
  EXPECT_FALSE(ref::joins_within_limit({half, half, "yz"}));
  EXPECT_TRUE(ref::joins_within_limit({}));
}

TEST(ListReverse, ReversesTheOrder) {
  EXPECT_EQ(ref::list_reverse({}), Items{});
  EXPECT_EQ(ref::list_reverse({"x"}), Items{"x"});
  EXPECT_EQ(ref::list_reverse({"a", "b", "c"}), (Items{"c", "b", "a"}));
}

}  // namespace
