#pragma once
// Text operations on byte strings in code page 437. Texts hold at most 65533 characters;
// building a longer one is run-time error 1602.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::text {

inline constexpr std::size_t kMaxLength = 65533;

// A + B; error 1602 when the result would exceed kMaxLength.
std::string concat(std::string_view a, std::string_view b);
// Raises 1602 when `t` is longer than kMaxLength; returns it otherwise.
std::string checked(std::string t);
// Raises 1602 when a text of `length` characters would exceed kMaxLength.
void check_length(std::size_t length);

// 1-based position of the first `c` in `t`.
std::optional<int> search_char(std::string_view t, char c);
// 1-based position of the first occurrence of `sub` in `t` (exact).
std::optional<int> search_text(std::string_view t, std::string_view sub);
// The first character and the rest; nothing for an empty text.
std::optional<std::pair<char, std::string>> first_char(std::string_view t);
// The checking form: the rest after the first character when that is `c`; nothing for an
// empty text or another first character.
std::optional<std::string> first_char(std::string_view t, char c);
// The text of the one character `c`.
std::string char_text(char c);
// The first `n` characters and the rest; nothing when `t` is shorter than `n`.
std::optional<std::pair<std::string, std::string>> front(int n, std::string_view t);

// Case conversion of ASCII letters; other bytes are returned as they are.
char to_upper(char c);
char to_lower(char c);
std::uint8_t code_of(char c);

// Bit operations on 16-bit values: the operands are taken as 16-bit patterns and the result
// is read back as a signed 16-bit integer (shift_left(1, 15) is -32768). A count of 16 or
// more shifts every bit out; a negative count shifts nothing.
int bit_and(int x, int y);
int shift_left(int x, int n);
int shift_right(int x, int n);  // logical: zeros come in from the left

// Reals: integer to real, division, and real to integer (adds 0.5, then truncates).
double to_real(int i);
double divide(double a, double b);
// Raises 1604 when the rounded value is not a finite number a long can hold.
long to_integer(double r);
// A real as text, in fixed notation with the fewest digits that read back as the same
// number: 2, -0.5, 100000000000000000000, 0.00000015; "inf", "-inf" and "nan" otherwise.
std::string real_to_text(double r);
// The real that the whole of `t` writes in decimal (an optional '-', digits, an optional
// fraction and exponent); nothing for any other text.
std::optional<double> text_to_real(std::string_view t);

// Three figures of this process's memory use, in kilobytes, as the operating system counts
// them (Linux, /proc/self/statm): `a` the resident set (pages in RAM), `b` the virtual size
// (address space mapped), `c` the data and stack (private writable memory mapped, the
// heap included). A figure the system does not report reads 0.
struct MemoryFigures {
  double a = 0;
  double b = 0;
  double c = 0;
};
MemoryFigures memory_figures();
// The statistics: the three figures, as `figures` holds them, and the heap in use (bytes
// the allocator has handed out and not yet had back), one labelled line each, ending in a
// newline. Given the figures, a report and anything else shown beside it tell one story.
std::string memory_report(const MemoryFigures& figures);

}  // namespace platform::text
