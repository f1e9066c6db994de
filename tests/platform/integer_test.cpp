/*
 * Checks that 16-bit add, subtract and multiply give exact results up to -32768 and 32767 and
 * raise an overflow error beyond them.
 */
#include "platform/io/integer.h"

#include <gtest/gtest.h>

#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

namespace integer = platform::integer;
using platform::error::kOverflow;

TEST(Integer, ResultsOutsideSixteenBitsAreErrorsNotWraps) {
  EXPECT_EQ(integer::add(32766, 1), 32767);
  EXPECT_EQ(integer::subtract(-32767, 1), -32768);
  EXPECT_EQ(integer::multiply(-128, 256), -32768);
  EXPECT_EQ(error_number_of([] { integer::add(32767, 1); }), kOverflow);
  EXPECT_EQ(error_number_of([] { integer::subtract(-32768, 1); }), kOverflow);
  EXPECT_EQ(error_number_of([] { integer::multiply(256, 128); }), kOverflow);
  // The product is 2^60, whose low 32 bits are all zero: multiplied in 32 bits it could wrap to 0
  // and pass the range check.
  EXPECT_EQ(error_number_of([] { integer::multiply(1 << 30, 1 << 30); }), kOverflow) << "no wrap in between";
  EXPECT_EQ(error_number_of([] { integer::checked(40000); }), kOverflow);
}

}  // namespace
