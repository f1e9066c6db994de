#pragma once
// Integer arithmetic of the framework. Integers are 16-bit signed: a result outside
// -32768..32767 is run-time error 1604, never a silent wrap.
namespace platform::integer {

inline constexpr int kMin = -32768;
inline constexpr int kMax = 32767;

// `value` when it lies in the 16-bit range; error 1604 otherwise.
int checked(long long value);

int add(int a, int b);
int subtract(int a, int b);
int multiply(int a, int b);

}  // namespace platform::integer
