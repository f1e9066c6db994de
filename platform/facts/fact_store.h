#pragma once
// The fact store: sections of typed facts. A section declares its fact kinds and their
// field types; facts of each kind are kept in the order they were added, and every
// lookup runs in that order.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/basic_types.h"

namespace platform {

struct Value;
using List = std::vector<Value>;
// A list of integers is kept as plain numbers: degree lists are the bulk of every catalogue,
// and a list of Values would take twenty times the memory.
using IntList = std::vector<std::int16_t>;

// A value of a user-defined domain: one of its alternatives, by name, with its arguments
// (none for a plain symbol such as `cr` or `stop`).
struct Term {
  std::string functor;
  std::vector<Value> args;
  friend bool operator==(const Term&, const Term&) = default;
};

// Holds a Term through a pointer, with value semantics, so that a Value (and so every
// element of every list) stays as small as a string. Loaded catalogues hold many values.
class TermBox {
 public:
  explicit TermBox(Term term) : term_(std::make_unique<Term>(std::move(term))) {}
  TermBox(const TermBox& other) : term_(copy_of(other)) {}
  TermBox(TermBox&&) noexcept = default;
  TermBox& operator=(const TermBox& other) {
    if (this != &other) term_ = copy_of(other);
    return *this;
  }
  TermBox& operator=(TermBox&&) noexcept = default;
  ~TermBox() = default;

  // The term; not to be asked of a box that was moved from.
  const Term& get() const { return *term_; }
  // Defined below Value: comparing terms compares their argument lists, which needs Value
  // complete.
  friend bool operator==(const TermBox& a, const TermBox& b);

 private:
  static std::unique_ptr<Term> copy_of(const TermBox& other) {
    return other.term_ ? std::make_unique<Term>(*other.term_) : nullptr;
  }

  std::unique_ptr<Term> term_;  // null only in a box that was moved from
};

struct Value {
  // A Term is stored as a TermBox: test for one with holds<Term>(), read it with as_term().
  // A list whose elements are integers is always an IntList, never a List.
  std::variant<std::int16_t, double, Char, std::string, List, TermBox, IntList> data;

  Value() : data(std::int16_t{0}) {}
  Value(std::int16_t i) : data(i) {}  // NOLINT: values are written as literals in facts
  Value(double r) : data(r) {}        // NOLINT
  Value(Char c) : data(c) {}          // NOLINT
  Value(std::string s) : data(std::move(s)) {}  // NOLINT
  Value(const char* s) : data(std::string(s)) {}  // NOLINT
  Value(List l) : data(std::move(l)) {}  // NOLINT
  Value(IntList l) : data(std::move(l)) {}  // NOLINT
  Value(Term t) : data(TermBox(std::move(t))) {}  // NOLINT

  // Whether the value is a T (one of std::int16_t, double, Char, std::string, List, Term,
  // IntList).
  template <typename T>
  bool holds() const {
    if constexpr (std::is_same_v<T, Term>) {
      return std::holds_alternative<TermBox>(data);
    } else {
      return std::holds_alternative<T>(data);
    }
  }

  std::int16_t as_int() const { return std::get<std::int16_t>(data); }
  double as_real() const { return std::get<double>(data); }
  Char as_char() const { return std::get<Char>(data); }
  const std::string& as_string() const { return std::get<std::string>(data); }
  const List& as_list() const { return std::get<List>(data); }
  const IntList& as_int_list() const { return std::get<IntList>(data); }
  const Term& as_term() const { return std::get<TermBox>(data).get(); }

  friend bool operator==(const Value&, const Value&) = default;
};

inline bool operator==(const TermBox& a, const TermBox& b) {
  return a.term_ && b.term_ ? *a.term_ == *b.term_ : a.term_ == b.term_;
}

// Field types.
struct Domain;
struct Type {
  enum class Base { Integer, Real, Character, String, List, Domain };
  Base base = Base::Integer;
  std::shared_ptr<const Type> element;   // for List
  std::shared_ptr<const Domain> domain;  // for Domain

  static Type integer() { return {Base::Integer, nullptr, nullptr}; }
  static Type real() { return {Base::Real, nullptr, nullptr}; }
  static Type character() { return {Base::Character, nullptr, nullptr}; }
  static Type string() { return {Base::String, nullptr, nullptr}; }
  static Type list_of(Type element) {
    return {Base::List, std::make_shared<const Type>(std::move(element)), nullptr};
  }
  static Type of(std::shared_ptr<const Domain> domain) {
    return {Base::Domain, nullptr, std::move(domain)};
  }
};

// A domain's alternative: a lower-case functor name and the types of its arguments.
struct Alternative {
  std::string functor;
  std::vector<Type> fields;
};

struct Domain {
  std::string name;
  std::vector<Alternative> alternatives;
  // The alternative named `functor`, compared exactly; nothing when there is none.
  const Alternative* find(std::string_view functor) const;
};

// Whether `value` is of `type`, down to every list element and domain argument.
bool has_type(const Value& value, const Type& type);

struct KindDecl {
  std::string name;
  std::vector<Type> fields;
};

struct Fact {
  std::string kind;
  std::vector<Value> fields;
  friend bool operator==(const Fact&, const Fact&) = default;
};

using FactMatch = std::function<bool(const Fact&)>;

class FactSection {
 public:
  FactSection(std::string name, std::vector<KindDecl> kinds);

  const std::string& name() const { return name_; }
  const std::vector<KindDecl>& kinds() const { return kinds_; }
  const KindDecl* find_kind(std::string_view kind) const;

  // Appends a fact at the end of its kind's sequence. The kind must be declared and the
  // fields must fit its declaration; anything else is a fault in the calling code and
  // throws std::invalid_argument. Look-ups of an undeclared kind simply find nothing.
  void add(Fact fact);
  // Makes room for `more` facts of `kind` beyond those held, so that adding them moves
  // nothing; an undeclared kind is ignored.
  void reserve(std::string_view kind, std::size_t more);
  // Removes the first fact of `kind` that `match` accepts; false when none does.
  bool remove_first(std::string_view kind, const FactMatch& match);
  // Removes every fact of `kind` that `match` accepts.
  void remove_all(std::string_view kind, const FactMatch& match);
  // Empties the whole section.
  void clear();

  // The facts of `kind`, in store order.
  const std::vector<Fact>& facts(std::string_view kind) const;
  // The first fact of `kind` that `match` accepts.
  const Fact* find_first(std::string_view kind, const FactMatch& match) const;
  // Every fact of `kind` that `match` accepts, in store order.
  std::vector<const Fact*> collect(std::string_view kind, const FactMatch& match) const;

  // The number of facts of all kinds.
  std::size_t size() const;

 private:
  // The fact-line parser builds every fact from its kind's declaration, so its facts fit
  // by construction and skip the check in add.
  friend class FactLineParser;
  void append_declared(const KindDecl& kind, Fact fact);

  std::optional<std::size_t> kind_index(std::string_view kind) const;

  std::string name_;
  std::vector<KindDecl> kinds_;
  std::vector<std::vector<Fact>> facts_;  // one sequence per declared kind
  std::vector<Fact> no_facts_;            // what an undeclared kind's look-up sees
};

}  // namespace platform
