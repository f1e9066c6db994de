#pragma once
// The fact store: sections of typed facts. A section declares its fact kinds and their
// field types; facts of each kind are kept in the order they were added, and every
// lookup runs in that order.
//
// Facts are stored compactly: one eight-byte slot a field, with the bytes of texts and
// integer lists in the section's arena, so that a catalogue of a million items takes
// little more than its text. They are read through light handles (Fact, Field) that
// point into the section: a handle, and a text or list read through it, stays valid while
// facts are added, until facts are removed or the section is cleared.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/facts/fact_arena.h"
#include "platform/facts/fact_rows.h"
#include "platform/facts/fact_value.h"

namespace platform {

// One field of a stored fact. Reading it as another type than its own is a fault in the
// calling code and throws std::logic_error.
class Field {
 public:
  Field(const Type& type, Slot slot) : type_(&type), slot_(slot) {}

  const Type& type() const { return *type_; }
  std::int16_t as_int() const;
  double as_real() const;
  Char as_char() const;
  std::string_view as_string() const;
  std::span<const std::int16_t> as_int_list() const;
  // A list of anything but integers.
  const List& as_list() const;
  const Term& as_term() const;

  // The field as a value of its own.
  Value value() const;

 private:
  const Type* type_;
  Slot slot_;
};

// The fields of a stored fact, in the order of its kind's declaration.
class FieldList {
 public:
  FieldList(const KindDecl& kind, const Slot* row) : kind_(&kind), row_(row) {}

  std::size_t size() const { return kind_->fields.size(); }
  Field operator[](std::size_t i) const { return {kind_->fields[i], row_[i]}; }
  // The same, checked: std::out_of_range past the last field.
  Field at(std::size_t i) const;
  const KindDecl& kind() const { return *kind_; }

 private:
  const KindDecl* kind_;
  const Slot* row_;
};

// A stored fact.
struct Fact {
  FieldList fields;

  const std::string& kind() const { return fields.kind().name; }
  // The fields as values of their own.
  std::vector<Value> values() const;
  // Same kind name and equal fields.
  friend bool operator==(const Fact& a, const Fact& b);
};

// The facts of one kind, in store order.
class FactRange {
 public:
  class iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = Fact;
    using difference_type = std::ptrdiff_t;
    using reference = Fact;

    iterator() = default;
    iterator(const FactRange* range, std::size_t index) : range_(range), index_(index) {}
    Fact operator*() const { return (*range_)[index_]; }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }

   private:
    const FactRange* range_ = nullptr;
    std::size_t index_ = 0;
  };

  FactRange() = default;
  FactRange(const KindDecl& kind, const FactRows& rows) : kind_(&kind), rows_(&rows) {}

  std::size_t size() const { return rows_ == nullptr ? 0 : rows_->size(); }
  bool empty() const { return size() == 0; }
  Fact operator[](std::size_t i) const { return Fact{FieldList(*kind_, rows_->row(i))}; }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }
  // Equal facts in the same order.
  friend bool operator==(const FactRange& a, const FactRange& b);

 private:
  const KindDecl* kind_ = nullptr;  // both null for a kind that is not declared
  const FactRows* rows_ = nullptr;
};

using FactMatch = std::function<bool(const Fact&)>;

class FactSection {
 public:
  FactSection(std::string name, std::vector<KindDecl> kinds);
  FactSection(FactSection&&) noexcept = default;
  FactSection& operator=(FactSection&&) noexcept = default;
  // Its facts point into its own storage.
  FactSection(const FactSection&) = delete;
  FactSection& operator=(const FactSection&) = delete;
  ~FactSection() = default;

  const std::string& name() const { return name_; }
  const std::vector<KindDecl>& kinds() const { return kinds_; }
  const KindDecl* find_kind(std::string_view kind) const;

  // Appends a fact of `kind` at the end of its kind's sequence. The kind must be declared
  // and the fields must fit its declaration; anything else is a fault in the calling code
  // and throws std::invalid_argument. Look-ups of an undeclared kind simply find nothing.
  void add(std::string_view kind, std::vector<Value> fields);
  // Removes the first fact of `kind` that `match` accepts; false when none does.
  bool remove_first(std::string_view kind, const FactMatch& match);
  // Removes every fact of `kind` that `match` accepts.
  void remove_all(std::string_view kind, const FactMatch& match);
  // Empties the whole section and gives its memory back.
  void clear();

  // The facts of `kind`, in store order.
  FactRange facts(std::string_view kind) const;
  // The first fact of `kind` that `match` accepts.
  std::optional<Fact> find_first(std::string_view kind, const FactMatch& match) const;
  // Every fact of `kind` that `match` accepts, in store order.
  std::vector<Fact> collect(std::string_view kind, const FactMatch& match) const;

  // The number of facts of all kinds.
  std::size_t size() const;
  // The bytes that the section's storage takes.
  std::size_t stored_bytes() const;

 private:
  // The fact-line parser writes the fields of each fact straight into the section's
  // storage, as they are read, and either appends the fact or rolls the storage back.
  friend class FactLineParser;
  struct Mark {
    FactArena::Mark arena;
    std::size_t values;
  };
  Mark mark() const { return {arena_.mark(), values_.size()}; }
  void release_to(Mark mark);
  FactArena& arena() { return arena_; }
  Slot store(Value value, const Type& type);
  void append_row(const KindDecl& kind, std::span<const Slot> slots);

  std::optional<std::size_t> kind_index(std::string_view kind) const;
  std::size_t kind_index_of(const KindDecl& kind) const { return static_cast<std::size_t>(&kind - kinds_.data()); }
  // Counts the storage of a fact about to be removed, and compacts the storage once more
  // of it is unused than used.
  void forget(const KindDecl& kind, const Slot* row);
  static Value& held_value(Slot slot);
  void compact_if_wasteful();

  std::string name_;
  std::vector<KindDecl> kinds_;
  std::vector<FactRows> rows_;  // one sequence per declared kind
  FactArena arena_;             // texts and integer lists
  std::deque<Value> values_;    // other lists and domain values; a deque keeps them in place
  std::size_t unused_bytes_ = 0;  // storage of removed facts, until it is compacted
};

}  // namespace platform
