#pragma once
// A stored fact as values of its own, so that tests can write the facts they expect and
// compare whole sequences of them.
#include <ostream>
#include <string>
#include <vector>

#include "platform/facts/fact_store.h"

namespace platform {

struct FactValues {
  std::string kind;
  std::vector<Value> fields;
  friend bool operator==(const FactValues&, const FactValues&) = default;
};
inline void PrintTo(const FactValues& fact, std::ostream* out) { *out << fact.kind << "/" << fact.fields.size(); }

inline FactValues values_of(const Fact& fact) { return {fact.kind(), fact.values()}; }

inline std::vector<FactValues> values_of(const FactRange& facts) {
  std::vector<FactValues> values;
  for (const Fact fact : facts) values.push_back(values_of(fact));
  return values;
}

}  // namespace platform
