#include "platform/io/text.h"

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform::text {

namespace {

constexpr int kBitsPerValue = 16;
constexpr unsigned kValueMask = 0xFFFF;

// The low 16 bits of `pattern`, read as a signed 16-bit integer.
int as_signed_16(unsigned pattern) {
  pattern &= kValueMask;
  return pattern >= 0x8000 ? static_cast<int>(pattern) - 0x10000 : static_cast<int>(pattern);
}

unsigned as_pattern(int x) { return static_cast<unsigned>(x) & kValueMask; }

}  // namespace

void check_length(std::size_t length) {
  if (length <= kMaxLength) return;
  throw RunTimeError(error::kStringTooLong, "A text of " + std::to_string(length) +
                                                " characters is longer than the " +
                                                std::to_string(kMaxLength) + " allowed");
}

std::string concat(std::string_view a, std::string_view b) {
  check_length(a.size() + b.size());
  std::string result;
  result.reserve(a.size() + b.size());
  result.append(a).append(b);
  return result;
}

std::string checked(std::string t) {
  check_length(t.size());
  return t;
}

std::optional<int> search_char(std::string_view t, char c) {
  std::size_t at = t.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at) + 1;
}

std::optional<int> search_text(std::string_view t, std::string_view sub) {
  std::size_t at = t.find(sub);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at) + 1;
}

std::optional<std::pair<char, std::string>> first_char(std::string_view t) {
  if (t.empty()) return std::nullopt;
  return std::pair{t.front(), std::string(t.substr(1))};
}

std::optional<std::string> first_char(std::string_view t, char c) {
  if (t.empty() || t.front() != c) return std::nullopt;
  return std::string(t.substr(1));
}

std::string char_text(char c) { return std::string(1, c); }

std::optional<std::pair<std::string, std::string>> front(int n, std::string_view t) {
  if (n < 0 || static_cast<std::size_t>(n) > t.size()) return std::nullopt;
  auto count = static_cast<std::size_t>(n);
  return std::pair{std::string(t.substr(0, count)), std::string(t.substr(count))};
}

// Only ASCII letters change: the upper half of code page 437 holds accented letters whose
// case pairs are not a fixed distance apart, and the system never relies on them.
char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::uint8_t code_of(char c) { return static_cast<std::uint8_t>(c); }

int bit_and(int x, int y) { return as_signed_16(as_pattern(x) & as_pattern(y)); }

int shift_left(int x, int n) {
  if (n <= 0) return as_signed_16(as_pattern(x));
  if (n >= kBitsPerValue) return 0;
  return as_signed_16(as_pattern(x) << n);
}

int shift_right(int x, int n) {
  if (n <= 0) return as_signed_16(as_pattern(x));
  if (n >= kBitsPerValue) return 0;
  return as_signed_16(as_pattern(x) >> n);
}

double to_real(int i) { return static_cast<double>(i); }

// Division by zero follows the reals' own rules (an infinity or not-a-number); such a value
// only becomes an error when it is turned back into an integer.
double divide(double a, double b) { return a / b; }

long to_integer(double r) {
  double rounded = std::trunc(r + 0.5);
  // Compare in the reals: the long limits themselves are not all exact doubles, so the upper
  // bound is the first power of two past the range.
  constexpr double kLowest = static_cast<double>(std::numeric_limits<long>::min());
  constexpr double kPastHighest = -kLowest;
  if (!std::isfinite(rounded) || rounded < kLowest || rounded >= kPastHighest) {
    throw RunTimeError(error::kOverflow, "The real value cannot be turned into an integer");
  }
  return static_cast<long>(rounded);
}

std::string real_to_text(double r) {
  // The fixed notation of the largest real has 309 digits before the point, of the smallest
  // over 300 after it.
  std::array<char, 800> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), r, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> text_to_real(std::string_view t) {
  double r = 0;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), r);
  if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return std::nullopt;
  return r;
}

namespace {

constexpr double kBytesPerKilobyte = 1024.0;

struct PageCounts {
  double virtual_pages = 0;
  double resident_pages = 0;
  double data_pages = 0;
};

// /proc/self/statm holds, in pages: the virtual size, the resident set, the shared pages,
// the text, a figure that is always 0, and the data and stack.
PageCounts read_page_counts() {
  PageCounts counts;
  double shared = 0, text = 0, unused = 0;
  std::ifstream statm("/proc/self/statm");
  if (!(statm >> counts.virtual_pages >> counts.resident_pages >> shared >> text >> unused >> counts.data_pages)) {
    return {};
  }
  return counts;
}

}  // namespace

MemoryFigures memory_figures() {
  PageCounts pages = read_page_counts();
  long page_size = sysconf(_SC_PAGESIZE);
  double page_kb = page_size > 0 ? static_cast<double>(page_size) / kBytesPerKilobyte : 0.0;
  return MemoryFigures{pages.resident_pages * page_kb, pages.virtual_pages * page_kb, pages.data_pages * page_kb};
}

std::string memory_report(const MemoryFigures& figures) {
  struct mallinfo2 heap = mallinfo2();
  auto line = [](const char* label, double kb) {
    return std::string(label) + std::to_string(std::lround(kb)) + " KB\n";
  };
  return line("Resident memory: ", figures.a) + line("Virtual memory:  ", figures.b) +
         line("Data and stack:  ", figures.c) +
         line("Heap in use:     ", static_cast<double>(heap.uordblks) / kBytesPerKilobyte);
}

}  // namespace platform::text
