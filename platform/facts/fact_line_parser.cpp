#include "platform/facts/fact_line_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/io/integer.h"
#include "platform/run_time_error.h"

namespace platform {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}

// What a reader would call the character found where something else was expected.
std::string describe_found(const char* at, const char* end) {
  if (at == end) return "the end of the line";
  const char c = *at;
  const auto code = static_cast<unsigned char>(c);
  if (c == ' ') return "a space";
  if (c == '\t') return "a tab";
  if (c == '\r') return "a carriage return";
  if (code > 32 && code < 127) return std::string("'") + c + "'";
  return "character " + std::to_string(code);
}

std::string count_of(std::size_t n, std::string_view noun) {
  std::string text = std::to_string(n) + " " + std::string(noun);
  if (n != 1) text += 's';
  return text;
}

// "a, b, c" from the names that `name_of` takes from `items`.
template <typename Items, typename NameOf>
std::string joined_names(const Items& items, NameOf name_of) {
  std::string names;
  for (const auto& item : items) {
    if (!names.empty()) names += ", ";
    names += name_of(item);
  }
  return names;
}

std::string expected_term(const Domain& domain) {
  return "a value of the domain " + domain.name + " (one of " +
         joined_names(domain.alternatives, [](const Alternative& a) { return a.functor; }) + ")";
}

// A fact kind or a domain alternative: its name, the word for its parts and their types.
struct Compound {
  std::string_view name;
  std::string_view part_word;  // "field" or "argument"
  const std::vector<Type>& types;

  // "scale has 2 fields": what a wrong number of parts is told.
  std::string has() const {
    return std::string(name) + " has " +
           (types.empty() ? "no " + std::string(part_word) + "s" : count_of(types.size(), part_word));
  }
};

// The character after a backslash, when the two form an escape.
std::optional<char> escaped(char c, char quote) {
  if (c == 'n') return '\n';
  if (c == '\\' || c == quote) return c;
  return std::nullopt;
}

// Raised instead of an error when the start of a line has run out before the parse could
// tell whether the line is good.
struct StartRanOut {};

}  // namespace

// Reads one line from left to right with a cursor into it; columns in error messages count
// from the line's first character. The fields of a fact go straight into the section's
// storage; values inside lists and domain values are built as Values.
//
// The parser only moves forward, and only looks at the characters up to its cursor: what
// lies beyond cannot change the outcome until the cursor has reached the end. So when the
// text is only the start of a line (`start_only`), a fault found before the end is the
// line's fault whatever follows, and one found at the end is not yet a fault.
class FactLineParser::LineParser {
 public:
  LineParser(FactLineParser& owner, std::string_view line, const LinePlace& place, bool start_only = false)
      : section_(owner.section_),
        place_(place),
        integers_(owner.integers_),
        slots_(owner.slots_),
        known_kinds_(owner.known_kinds_),
        begin_(line.data()),
        end_(line.data() + line.size()),
        cur_(begin_),
        start_only_(start_only) {}

  // Whether the parse has looked at everything up to the end of the text.
  bool reached_end() const { return cur_ == end_; }

  // The kind named at the start of the line.
  const KindDecl& parse_kind() {
    if (begin_ == end_) fail("a fact; empty lines are not allowed");
    const std::string_view kind_name = read_name();
    if (kind_name.empty()) fail("a fact kind name at the start of the line");
    // Every line names a kind: the kinds met before are found by their first letter and
    // length, without comparing against each declared name.
    const KindDecl*& known = known_kinds_[(static_cast<unsigned char>(kind_name[0]) + 31 * kind_name.size()) %
                                          known_kinds_.size()];
    const KindDecl* kind = known != nullptr && known->name == kind_name ? known : section_.find_kind(kind_name);
    if (kind == nullptr) {
      fail_at(begin_, error::kFactSyntax,
              "unknown fact kind '" + std::string(kind_name) + "'; expected one of " +
                  joined_names(section_.kinds(), [](const KindDecl& k) { return k.name; }));
    }
    known = kind;
    return *kind;
  }

  // The fields of `kind` that follow its name, stored, their slots in `slots_`. Whatever
  // follows them on the line is a comment.
  void parse_fields(const KindDecl& kind) {
    slots_.clear();
    parse_parts({kind.name, "field", kind.fields}, [&](const Type& type) { slots_.push_back(parse_slot(type)); });
  }

 private:
  bool at(char c) const { return cur_ != end_ && *cur_ == c; }
  bool at_digit() const { return cur_ != end_ && is_digit(*cur_); }

  // The error paths stay out of line, so that the parsing loops around them stay small
  // enough to be inlined.
  [[noreturn, gnu::cold, gnu::noinline]]
  void fail_at(const char* where, int number, const std::string& message) const {
    if (start_only_ && cur_ == end_) throw StartRanOut{};
    throw RunTimeError(number, std::string(place_.source_name) + ", line " +
                                   std::to_string(place_.line_number) + ", column " +
                                   std::to_string(where - begin_ + 1) + ": " + message);
  }

  [[noreturn, gnu::cold, gnu::noinline]]
  void fail(std::string_view expected) const {
    fail_at(cur_, error::kFactSyntax,
            "expected " + std::string(expected) + ", found " + describe_found(cur_, end_));
  }

  // Takes `c`, or fails saying `expected` (a literal, so that the good path builds no text).
  void expect(char c, std::string_view expected) {
    if (!at(c)) fail(expected);
    ++cur_;
  }

  std::string_view read_name() {
    const char* start = cur_;
    while (cur_ != end_ && is_name_char(*cur_)) ++cur_;
    return {start, static_cast<std::size_t>(cur_ - start)};
  }

  // The parenthesised parts after a kind or functor name. A compound without parts may be
  // written as its bare name or with empty parentheses.
  // Each part is read by `take_part`, given its type.
  template <typename TakePart>
  void parse_parts(const Compound& compound, TakePart take_part) {
    if (compound.types.empty() && !at('(')) return;
    if (!at('(')) fail("'(' after " + std::string(compound.name));
    ++cur_;
    for (std::size_t i = 0; i < compound.types.size(); ++i) {
      if (i > 0) {
        if (!at(',')) fail("',': " + compound.has());
        ++cur_;
      }
      take_part(compound.types[i]);
    }
    if (!at(')')) fail("')': " + compound.has());
    ++cur_;
  }

  // A field of a fact: numbers and characters in its slot, texts and integer lists in the
  // arena, anything else as a Value held by the section.
  Slot parse_slot(const Type& type) {
    switch (type.base) {
      case Type::Base::Integer: return Slot::of_int(parse_integer());
      case Type::Base::Real: return Slot::of_real(parse_real());
      case Type::Base::Character: return Slot::of_char(parse_char());
      case Type::Base::String: return store_string();
      case Type::Base::List:
        if (type.element->base == Type::Base::Integer) return store_int_list();
        return section_.store(parse_list(*type.element), type);
      case Type::Base::Domain: return section_.store(parse_term(*type.domain), type);
    }
    fail("a value");
  }

  Value parse_value(const Type& type) {
    switch (type.base) {
      case Type::Base::Integer: return parse_integer();
      case Type::Base::Real: return parse_real();
      case Type::Base::Character: return parse_char();
      case Type::Base::String: return parse_string();
      case Type::Base::List:
        if (type.element->base == Type::Base::Integer) return parse_int_list();
        return parse_list(*type.element);
      case Type::Base::Domain: return parse_term(*type.domain);
    }
    fail("a value");
  }

  // Decimal digits with an optional '-'; the only place where blanks (spaces) may stand.
  std::int16_t parse_integer() {
    const char* p = cur_;
    while (p != end_ && *p == ' ') ++p;
    const char* const start = p;
    const bool negative = p != end_ && *p == '-';
    p += negative ? 1 : 0;
    const char* const digits = p;
    // Saturates just past the range, so that any number of digits is safe.
    int magnitude = 0;
    for (; p != end_ && is_digit(*p); ++p) {
      magnitude = std::min(magnitude * 10 + (*p - '0'), integer::kMax + 2);
    }
    cur_ = p;
    if (p == digits) fail_no_digits(negative);
    const int value = negative ? -magnitude : magnitude;
    if (value < integer::kMin || value > integer::kMax) fail_out_of_range(start);
    return static_cast<std::int16_t>(value);
  }

  [[noreturn, gnu::cold, gnu::noinline]]
  void fail_no_digits(bool after_minus) const {
    fail(after_minus ? "a digit after '-'" : "an integer");
  }

  [[noreturn, gnu::cold, gnu::noinline]]
  void fail_out_of_range(const char* start) const {
    fail_at(start, error::kIntegerRange,
            "integer " + std::string(start, cur_) + " is outside -32768..32767");
  }

  void skip_digits(const char* after) {
    if (!at_digit()) fail(std::string("a digit after ") + after);
    while (at_digit()) ++cur_;
  }

  // Optional '-', digits, then an optional fraction and an optional exponent.
  double parse_real() {
    const char* const start = cur_;
    if (at('-')) ++cur_;
    if (!at_digit()) fail(cur_ == start ? "a real number" : "a digit after '-'");
    while (at_digit()) ++cur_;
    if (at('.')) {
      ++cur_;
      skip_digits("'.'");
    }
    if (at('e') || at('E')) {
      ++cur_;
      if (at('+') || at('-')) ++cur_;
      skip_digits("the exponent mark");
    }
    double value = 0.0;
    const auto [end, status] = std::from_chars(start, cur_, value);
    if (status != std::errc() || end != cur_) {
      fail_at(start, error::kFactSyntax,
              "real number " + std::string(start, cur_) + " is out of range");
    }
    return value;
  }

  Char parse_char() {
    expect('\'', "a character in single quotes");
    if (cur_ == end_ || at('\'')) fail("a character between the single quotes");
    char c = *cur_++;
    if (c == '\\' && cur_ != end_) {
      if (const std::optional<char> escape = escaped(*cur_, '\'')) {
        c = *escape;
        ++cur_;
      }
    }
    expect('\'', "''' to close the character");
    return Char{static_cast<std::uint8_t>(c)};
  }

  // The end of the run of plain string characters that starts at `p`.
  const char* plain_run_end(const char* p) const {
    while (p != end_ && *p != '"' && *p != '\\') ++p;
    return p;
  }

  // Hands the text of a string, from `p` to its closing quote, to `take_run` as runs of
  // plain characters and to `take_char` as the characters its escapes stand for. Gives
  // the position of the closing quote, or the end of the line when there is none.
  template <typename TakeRun, typename TakeChar>
  const char* scan_string(const char* p, TakeRun take_run, TakeChar take_char) const {
    while (true) {
      const char* const stop = plain_run_end(p);
      take_run(p, static_cast<std::size_t>(stop - p));
      p = stop;
      if (p == end_ || *p == '"') return p;
      // A backslash: an escape, or else a backslash of its own, and the next character is
      // read as usual.
      ++p;
      const std::optional<char> escape = p != end_ ? escaped(*p, '"') : std::nullopt;
      if (escape) {
        take_char(*escape);
        ++p;
      } else {
        take_char('\\');
      }
    }
  }

  // The string at the cursor: where its text starts and its closing quote stands, and the
  // length of the text it stands for.
  struct QuotedText {
    const char* body;
    const char* close;
    std::size_t length;
  };

  QuotedText find_string() {
    const char* const open = cur_;
    expect('"', "a string in double quotes");
    std::size_t length = 0;
    const char* const close = scan_string(
        cur_, [&](const char*, std::size_t n) { length += n; }, [&](char) { ++length; });
    if (close == end_) {
      cur_ = end_;
      fail("'\"' to close the string that begins at column " + std::to_string(open - begin_ + 1));
    }
    return {cur_, close, length};
  }

  // Writes the text of `quoted` to `out`, and moves past its closing quote.
  void write_string(const QuotedText& quoted, char* out) {
    if (quoted.length == static_cast<std::size_t>(quoted.close - quoted.body)) {
      std::memcpy(out, quoted.body, quoted.length);  // most strings have no escapes
    } else {
      scan_string(
          quoted.body,
          [&](const char* run, std::size_t n) {
            std::memcpy(out, run, n);
            out += n;
          },
          [&](char c) { *out++ = c; });
    }
    cur_ = quoted.close + 1;
  }

  std::string parse_string() {
    const QuotedText quoted = find_string();
    std::string text(quoted.length, '\0');
    write_string(quoted, text.data());
    return text;
  }

  Slot store_string() {
    const QuotedText quoted = find_string();
    const FactArena::Placed placed = section_.arena().place_text(quoted.length);
    write_string(quoted, placed.bytes);
    return Slot::of_address(placed.address);
  }

  // The integers of the list at the cursor, in `integers_`.
  void read_int_list() {
    expect('[', "a list in square brackets");
    integers_.clear();
    if (at(']')) {
      ++cur_;
      return;
    }
    while (true) {
      integers_.push_back(parse_integer());
      if (at(']')) break;
      expect(',', "',' or ']' in the list");
    }
    ++cur_;
  }

  IntList parse_int_list() {
    read_int_list();
    return IntList(integers_.begin(), integers_.end());
  }

  Slot store_int_list() {
    read_int_list();
    return Slot::of_address(section_.arena().put_int_list(integers_));
  }

  List parse_list(const Type& element) {
    expect('[', "a list in square brackets");
    List list;
    if (at(']')) {
      ++cur_;
      return list;
    }
    while (true) {
      list.push_back(parse_value(element));
      if (at(']')) break;
      expect(',', "',' or ']' in the list");
    }
    ++cur_;
    return list;
  }

  Term parse_term(const Domain& domain) {
    const char* const start = cur_;
    const std::string_view functor = read_name();
    if (functor.empty()) fail(expected_term(domain));
    const Alternative* alternative = domain.find(functor);
    if (alternative == nullptr) {
      fail_at(start, error::kFactSyntax,
              "expected " + expected_term(domain) + ", found '" + std::string(functor) + "'");
    }
    std::vector<Value> args;
    parse_parts({alternative->functor, "argument", alternative->fields},
                [&](const Type& type) { args.push_back(parse_value(type)); });
    return Term{alternative->functor, std::move(args)};
  }

  FactSection& section_;
  const LinePlace& place_;
  std::vector<std::int16_t>& integers_;
  std::vector<Slot>& slots_;
  std::array<const KindDecl*, 64>& known_kinds_;
  const char* const begin_;
  const char* const end_;
  const char* cur_;
  const bool start_only_;
};


void FactLineParser::add(std::string_view line, const LinePlace& place) {
  LineParser parser(*this, line, place);
  const KindDecl& kind = parser.parse_kind();
  const FactSection::Mark mark = section_.mark();
  try {
    parser.parse_fields(kind);
  } catch (...) {
    section_.release_to(mark);
    throw;
  }
  section_.append_row(kind, slots_);
}

FactLineParser::Start FactLineParser::add_start(std::string_view start, const LinePlace& place) {
  LineParser parser(*this, start, place, true);
  const FactSection::Mark mark = section_.mark();
  const KindDecl* kind = nullptr;
  try {
    kind = &parser.parse_kind();
    parser.parse_fields(*kind);
  } catch (const StartRanOut&) {
    section_.release_to(mark);
    return Start::Undecided;
  } catch (...) {
    section_.release_to(mark);
    throw;
  }
  // A fact that ends at the very end could still take an argument list after its name.
  if (parser.reached_end()) {
    section_.release_to(mark);
    return Start::Undecided;
  }
  section_.append_row(*kind, slots_);
  return Start::CompleteFact;
}

}  // namespace platform
