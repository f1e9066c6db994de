#pragma once
// The values of facts and their types: what a fact's fields hold when a fact is built or
// a field is read out whole, and the types that a section declares for its kinds.
#include <cstdint>
#include <memory>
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
  // Compares the arguments, so it is defined once Value is complete.
  friend bool operator==(const Term& a, const Term& b);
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
  friend bool operator==(const TermBox& a, const TermBox& b) {
    return a.term_ && b.term_ ? *a.term_ == *b.term_ : a.term_ == b.term_;
  }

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

inline bool operator==(const Term& a, const Term& b) { return a.functor == b.functor && a.args == b.args; }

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
// Whether there is one value for each type, each of its type.
bool fields_have_types(const std::vector<Value>& values, const std::vector<Type>& types);

struct KindDecl {
  std::string name;
  std::vector<Type> fields;
};

}  // namespace platform
