/*
 * Does each operation in long long and narrows the result to int only once checked has found it in
 * range: multiply(200, 200) computes 40000 and throws.
 */
#include "platform/io/integer.h"

#include <string>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform::integer {

int checked(long long value) {
  // Both limits are themselves accepted: 32767 is returned, 32768 throws.
  if (value < kMin || value > kMax) {
    throw RunTimeError(error::kOverflow, "The integer result " + std::to_string(value) +
                                             " lies outside -32768 to 32767");
  }
  return static_cast<int>(value);
}

// The operands are widened first, so the operation itself never overflows.
int add(int a, int b) { return checked(static_cast<long long>(a) + b); }
int subtract(int a, int b) { return checked(static_cast<long long>(a) - b); }
int multiply(int a, int b) { return checked(static_cast<long long>(a) * b); }

}  // namespace platform::integer
