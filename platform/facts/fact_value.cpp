/*
 * Checks values against declared types by walking the two together. has_type settles a scalar by
 * the variant alternative it holds, goes through a list element by element, and for a domain looks
 * up the functor and passes the arguments to fields_have_types, which calls has_type again for
 * each pair. A mismatch at any depth makes the whole value fail, and no state is kept between
 * calls.
 */
#include "platform/facts/fact_value.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

namespace platform {

const Alternative* Domain::find(std::string_view functor) const {
  for (const Alternative& alternative : alternatives) {
    if (alternative.functor == functor) return &alternative;
  }
  return nullptr;
}

bool fields_have_types(const std::vector<Value>& values, const std::vector<Type>& types) {
  // Tested first, so that types[i] below stays in range. Two empty vectors match, which is how a
  // plain symbol fits an alternative without fields.
  if (values.size() != types.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!has_type(values[i], types[i])) return false;
  }
  return true;
}

namespace {

// The position of T among the alternatives of Value::data.
template <typename T, typename... Alternatives>
constexpr std::size_t position_in(const std::variant<Alternatives...>* /*unused*/) {
  constexpr bool is_t[] = {std::is_same_v<T, Alternatives>...};
  for (std::size_t i = 0; i < sizeof...(Alternatives); ++i) {
    if (is_t[i]) return i;
  }
  // One past the last index, so a T that Value::data does not list would match no value. For those
  // it lists, double gives 1 and std::string 3.
  return sizeof...(Alternatives);
}
// The null pointer only lets the alternatives be deduced; it is never read.
template <typename T>
constexpr std::size_t kIndexOf = position_in<T>(static_cast<const decltype(Value::data)*>(nullptr));

// For a type without parts, the index that its values have in Value::data.
std::optional<std::size_t> scalar_index(Type::Base base) {
  switch (base) {
    case Type::Base::Integer: return kIndexOf<std::int16_t>;
    case Type::Base::Real: return kIndexOf<double>;
    case Type::Base::Character: return kIndexOf<Char>;
    case Type::Base::String: return kIndexOf<std::string>;
    case Type::Base::List:
    case Type::Base::Domain: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool has_type(const Value& value, const Type& type) {
  switch (type.base) {
    case Type::Base::Integer:
      return std::holds_alternative<std::int16_t>(value.data);
    case Type::Base::Real:
      return std::holds_alternative<double>(value.data);
    case Type::Base::Character:
      return std::holds_alternative<Char>(value.data);
    case Type::Base::String:
      return std::holds_alternative<std::string>(value.data);
    case Type::Base::List: {
      if (type.element == nullptr) return false;
      // An integer list matches only as an IntList: a List is refused here even when it is empty.
      if (type.element->base == Type::Base::Integer) return std::holds_alternative<IntList>(value.data);
      const List* list = std::get_if<List>(&value.data);
      if (list == nullptr) return false;
      if (const std::optional<std::size_t> index = scalar_index(type.element->base)) {
        // The common case, a list of numbers or texts: one comparison per element.
        return std::all_of(list->begin(), list->end(),
                           [&](const Value& element) { return element.data.index() == *index; });
      }
      return std::all_of(list->begin(), list->end(),
                         [&](const Value& element) { return has_type(element, *type.element); });
    }
    case Type::Base::Domain: {
      // Tested before as_term, which throws when the value holds no Term.
      if (!value.holds<Term>() || type.domain == nullptr) return false;
      const Term& term = value.as_term();
      const Alternative* alternative = type.domain->find(term.functor);
      return alternative != nullptr && fields_have_types(term.args, alternative->fields);
    }
  }
  return false;
}

}  // namespace platform
