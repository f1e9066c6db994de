#include "platform/facts/fact_store.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace platform {

const Alternative* Domain::find(std::string_view functor) const {
  for (const Alternative& alternative : alternatives) {
    if (alternative.functor == functor) return &alternative;
  }
  return nullptr;
}

namespace {

bool fields_have_types(const std::vector<Value>& values, const std::vector<Type>& types) {
  if (values.size() != types.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!has_type(values[i], types[i])) return false;
  }
  return true;
}

// The position of T among the alternatives of Value::data.
template <typename T, typename... Alternatives>
constexpr std::size_t position_in(const std::variant<Alternatives...>* /*unused*/) {
  constexpr bool is_t[] = {std::is_same_v<T, Alternatives>...};
  for (std::size_t i = 0; i < sizeof...(Alternatives); ++i) {
    if (is_t[i]) return i;
  }
  return sizeof...(Alternatives);
}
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
      if (!value.holds<Term>() || type.domain == nullptr) return false;
      const Term& term = value.as_term();
      const Alternative* alternative = type.domain->find(term.functor);
      return alternative != nullptr && fields_have_types(term.args, alternative->fields);
    }
  }
  return false;
}

FactSection::FactSection(std::string name, std::vector<KindDecl> kinds)
    : name_(std::move(name)), kinds_(std::move(kinds)), facts_(kinds_.size()) {}

std::optional<std::size_t> FactSection::kind_index(std::string_view kind) const {
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    if (kinds_[i].name == kind) return i;
  }
  return std::nullopt;
}

const KindDecl* FactSection::find_kind(std::string_view kind) const {
  const std::optional<std::size_t> index = kind_index(kind);
  return index ? &kinds_[*index] : nullptr;
}

void FactSection::add(Fact fact) {
  const std::optional<std::size_t> index = kind_index(fact.kind);
  if (!index) {
    throw std::invalid_argument("fact kind '" + fact.kind + "' is not declared in section " +
                                name_);
  }
  if (!fields_have_types(fact.fields, kinds_[*index].fields)) {
    throw std::invalid_argument("fields of the " + fact.kind + " fact do not fit its kind in " +
                                "section " + name_);
  }
  facts_[*index].push_back(std::move(fact));
}

void FactSection::reserve(std::string_view kind, std::size_t more) {
  const std::optional<std::size_t> index = kind_index(kind);
  if (index) facts_[*index].reserve(facts_[*index].size() + more);
}

void FactSection::append_declared(const KindDecl& kind, Fact fact) {
  facts_[static_cast<std::size_t>(&kind - kinds_.data())].push_back(std::move(fact));
}

bool FactSection::remove_first(std::string_view kind, const FactMatch& match) {
  const std::optional<std::size_t> index = kind_index(kind);
  if (!index) return false;
  std::vector<Fact>& sequence = facts_[*index];
  const auto found = std::find_if(sequence.begin(), sequence.end(), match);
  if (found == sequence.end()) return false;
  sequence.erase(found);
  return true;
}

void FactSection::remove_all(std::string_view kind, const FactMatch& match) {
  const std::optional<std::size_t> index = kind_index(kind);
  if (index) std::erase_if(facts_[*index], match);
}

void FactSection::clear() {
  for (std::vector<Fact>& sequence : facts_) sequence.clear();
}

const std::vector<Fact>& FactSection::facts(std::string_view kind) const {
  const std::optional<std::size_t> index = kind_index(kind);
  return index ? facts_[*index] : no_facts_;
}

const Fact* FactSection::find_first(std::string_view kind, const FactMatch& match) const {
  const std::vector<Fact>& sequence = facts(kind);
  const auto found = std::find_if(sequence.begin(), sequence.end(), match);
  return found == sequence.end() ? nullptr : &*found;
}

std::vector<const Fact*> FactSection::collect(std::string_view kind,
                                              const FactMatch& match) const {
  std::vector<const Fact*> matches;
  for (const Fact& fact : facts(kind)) {
    if (match(fact)) matches.push_back(&fact);
  }
  return matches;
}

std::size_t FactSection::size() const {
  std::size_t total = 0;
  for (const std::vector<Fact>& sequence : facts_) total += sequence.size();
  return total;
}

}  // namespace platform
