#include "platform/io/format.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "platform/io/text.h"

// The output is built here piece by piece; the caller's format is never handed to printf,
// so a '%' or "%n" inside a value or the format can only ever come out as text.

namespace platform {

namespace {

constexpr std::string_view kConversions = "ducsxfeg";
constexpr int kDefaultRealDigits = 6;
constexpr long kLowest16 = -32768;
constexpr unsigned long kPatterns16 = 0x10000;
// Reals below this size are safely within reach of a long once rounded.
constexpr double kLargestRoundedReal = 1e18;

// What follows one '%': flags, width, precision and the conversion letter (0 when none).
struct Placeholder {
  bool pad_right = false;
  bool pad_zeros = false;
  std::size_t width = 0;
  std::optional<std::size_t> precision;
  char conversion = 0;
};

// A rendered value; numbers may take zeros as padding, texts and characters never do.
struct Piece {
  std::string body;
  bool numeric = false;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits. A number past the longest text is kept as one past it: anything
// that large only ever leads to the too-long error.
std::size_t read_number(std::string_view fmt, std::size_t& at) {
  std::size_t n = 0;
  while (at < fmt.size() && is_digit(fmt[at])) {
    n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(fmt[at] - '0'), text::kMaxLength + 1);
    ++at;
  }
  return n;
}

// Parses the placeholder whose '%' is just before `at`, leaving `at` past it. A '.' counts as
// the start of a precision only with a digit after it, so that "%." ending a sentence keeps
// its full stop.
Placeholder parse_placeholder(std::string_view fmt, std::size_t& at) {
  Placeholder p;
  if (at < fmt.size() && fmt[at] == '-') {
    p.pad_right = true;
    ++at;
  }
  if (at < fmt.size() && fmt[at] == '0') {
    p.pad_zeros = true;
    ++at;
  }
  p.width = read_number(fmt, at);
  if (at + 1 < fmt.size() && fmt[at] == '.' && is_digit(fmt[at + 1])) {
    ++at;
    p.precision = read_number(fmt, at);
  }
  if (at < fmt.size() && kConversions.find(fmt[at]) != std::string_view::npos) {
    p.conversion = fmt[at];
    ++at;
  }
  return p;
}

std::string in_base(unsigned long n, int base) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, n, base);
  return std::string(buffer, result.ptr);
}

// The bit pattern of an integer for %u and %x: integers are 16-bit, so a negative one in
// that range reads as its 16-bit pattern (-1 is 65535, ffff).
unsigned long pattern_of(long i) {
  if (i < 0 && i >= kLowest16) return static_cast<unsigned long>(i + static_cast<long>(kPatterns16));
  return static_cast<unsigned long>(i);
}

// At least `digits` digits, with zeros put in front of the digits (after any sign).
std::string with_min_digits(std::string number, std::optional<std::size_t> digits) {
  std::size_t sign = (!number.empty() && number[0] == '-') ? 1 : 0;
  std::size_t have = number.size() - sign;
  if (digits && *digits > have) number.insert(sign, *digits - have, '0');
  return number;
}

std::string real_text(double r, std::chars_format style, int digits) {
  // Fixed notation of the largest real has 309 digits before the point.
  std::string buffer(static_cast<std::size_t>(digits) + 400, '\0');
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), r, style, digits);
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
  return buffer;
}

// A real in its own form: the shortest text that reads back as the same number.
std::string natural_real(double r) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, r);
  return std::string(buffer, result.ptr);
}

int real_digits(const Placeholder& p) {
  return p.precision ? static_cast<int>(*p.precision) : kDefaultRealDigits;
}

Piece render_text(std::string_view t, const Placeholder& p) {
  if (p.precision && *p.precision < t.size()) t = t.substr(0, *p.precision);
  return {std::string(t), false};
}

std::string real_body(double r, const Placeholder& p) {
  switch (p.conversion) {
    case 'f': return real_text(r, std::chars_format::fixed, real_digits(p));
    case 'e': return real_text(r, std::chars_format::scientific, real_digits(p));
    case 'g': return real_text(r, std::chars_format::general, real_digits(p));
    default:
      if (p.precision) return real_text(r, std::chars_format::fixed, real_digits(p));
      return natural_real(r);
  }
}

// An infinity or not-a-number is a word, not digits, and takes no zeros.
Piece render_real(double r, const Placeholder& p) { return {real_body(r, p), std::isfinite(r)}; }

Piece render_integer(long i, const Placeholder& p) {
  switch (p.conversion) {
    case 'c': return {std::string(1, static_cast<char>(i & 0xFF)), false};
    case 'u': return {with_min_digits(in_base(pattern_of(i), 10), p.precision), true};
    case 'x': return {with_min_digits(in_base(pattern_of(i), 16), p.precision), true};
    case 'f':
    case 'e':
    case 'g': return render_real(static_cast<double>(i), p);
    default: return {with_min_digits(std::to_string(i), p.precision), true};
  }
}

Piece render_char(Char c, const Placeholder& p) {
  switch (p.conversion) {
    case 'd':
    case 'u':
    case 'x':
    case 'f':
    case 'e':
    case 'g': return render_integer(c.code, p);
    default: return render_text(std::string(1, static_cast<char>(c.code)), p);
  }
}

// A real given an integer conversion is rounded as reals are turned into integers; one that
// no integer can hold keeps its own form.
Piece render_real_value(double r, const Placeholder& p) {
  bool integer_conversion = p.conversion == 'd' || p.conversion == 'u' || p.conversion == 'x' ||
                            p.conversion == 'c';
  if (integer_conversion && std::isfinite(r) && std::fabs(r) < kLargestRoundedReal) {
    return render_integer(text::to_integer(r), p);
  }
  if (integer_conversion) return {natural_real(r), false};
  return render_real(r, p);
}

// A text is written as text whatever the conversion letter.
Piece render(const FormatArg& arg, const Placeholder& p) {
  return std::visit(
      [&p](const auto& v) -> Piece {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, long>) {
          return render_integer(v, p);
        } else if constexpr (std::is_same_v<T, Char>) {
          return render_char(v, p);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return render_text(v, p);
        } else {
          static_assert(std::is_same_v<T, double>);
          return render_real_value(v, p);
        }
      },
      arg.value);
}

// Zeros go after the sign, so that -5 in width 4 is "-005".
void pad(Piece& piece, const Placeholder& p) {
  if (piece.body.size() >= p.width) return;
  std::size_t missing = p.width - piece.body.size();
  if (p.pad_right) {
    piece.body.append(missing, ' ');
    return;
  }
  std::size_t sign = (!piece.body.empty() && piece.body[0] == '-') ? 1 : 0;
  if (p.pad_zeros && piece.numeric) {
    piece.body.insert(sign, missing, '0');
  } else {
    piece.body.insert(0, missing, ' ');
  }
}

[[noreturn]] void raise_missing_value(std::size_t placeholder, std::size_t values) {
  throw RunTimeError(error::kFormatValues,
                     "The format has more placeholders than values: placeholder " +
                         std::to_string(placeholder) + " has none (" + std::to_string(values) +
                         " given)");
}

}  // namespace

std::string format(std::string_view fmt, const std::vector<FormatArg>& args) {
  std::string out;
  std::size_t next_arg = 0;
  std::size_t at = 0;
  while (at < fmt.size()) {
    std::size_t percent = fmt.find('%', at);
    if (percent == std::string_view::npos) {
      out.append(fmt.substr(at));
      break;
    }
    out.append(fmt.substr(at, percent - at));
    at = percent + 1;
    Placeholder placeholder = parse_placeholder(fmt, at);
    if (next_arg >= args.size()) raise_missing_value(next_arg + 1, args.size());
    text::check_length(out.size() + placeholder.width);
    Piece piece = render(args[next_arg++], placeholder);
    pad(piece, placeholder);
    // Checking as the text grows keeps a runaway format from building a huge string first.
    text::check_length(out.size() + piece.body.size());
    out += piece.body;
  }
  return text::checked(std::move(out));
}

}  // namespace platform
