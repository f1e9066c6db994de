/*
 * Turns typed values into rows of eight-byte slots and reads them back through handles that check
 * the type. On the way in, add checks the fields against the kind, store makes a slot of each one,
 * and append_row copies the slots into the kind's rows. Texts and integer lists lie in arena_,
 * other lists and domain values in values_, and their slots hold addresses. Removal runs in a
 * fixed order: forget counts what a row leaves behind, keep_only closes the gap, and
 * compact_if_wasteful may then rewrite the storage.
 */
#include "platform/facts/fact_store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

// Below this, a section's unused storage is not worth compacting.
constexpr std::size_t kCompactionFloor = std::size_t{1} << 16;

[[noreturn]] void wrong_type(std::string_view wanted) {
  throw std::logic_error("a fact field read as " + std::string(wanted) + " is of another type");
}

// Decides between the two ways of keeping a list, so writing, reading and forgetting must all ask
// it. A list type without an element type counts as not of integers and is held as a Value.
bool is_int_list(const Type& type) {
  return type.base == Type::Base::List && type.element != nullptr && type.element->base == Type::Base::Integer;
}

// Whether a field of `type` keeps its value in the section's values.
bool is_held_value(const Type& type) {
  return type.base == Type::Base::Domain || (type.base == Type::Base::List && !is_int_list(type));
}

}  // namespace

// --- fields ----------------------------------------------------------------------------

std::int16_t Field::as_int() const {
  // A slot carries no mark of its type, so without this check the bits of a real or an address
  // would be read as an integer.
  if (type_->base != Type::Base::Integer) wrong_type("an integer");
  return slot_.int_value();
}

double Field::as_real() const {
  if (type_->base != Type::Base::Real) wrong_type("a real");
  return slot_.real_value();
}

Char Field::as_char() const {
  if (type_->base != Type::Base::Character) wrong_type("a character");
  return slot_.char_value();
}

std::string_view Field::as_string() const {
  if (type_->base != Type::Base::String) wrong_type("a string");
  return FactArena::text_at(slot_.address());
}

std::span<const std::int16_t> Field::as_int_list() const {
  if (!is_int_list(*type_)) wrong_type("a list of integers");
  return FactArena::int_list_at(slot_.address());
}

const List& Field::as_list() const {
  // The second test matters as much as the first: the slot of an integer list points to arena
  // bytes, not to a Value, and the cast below would misread them.
  if (type_->base != Type::Base::List || is_int_list(*type_)) wrong_type("a list");
  return static_cast<const Value*>(slot_.address())->as_list();
}

const Term& Field::as_term() const {
  if (type_->base != Type::Base::Domain) wrong_type("a domain value");
  return static_cast<const Value*>(slot_.address())->as_term();
}

// Texts and integer lists are copied out of the arena, so the result outlives it; compaction
// relies on this when it carries them to a new arena.
Value Field::value() const {
  switch (type_->base) {
    case Type::Base::Integer: return slot_.int_value();
    case Type::Base::Real: return slot_.real_value();
    case Type::Base::Character: return slot_.char_value();
    case Type::Base::String: return std::string(as_string());
    case Type::Base::List:
      if (is_int_list(*type_)) {
        const std::span<const std::int16_t> list = as_int_list();
        return IntList(list.begin(), list.end());
      }
      return *static_cast<const Value*>(slot_.address());
    case Type::Base::Domain: return *static_cast<const Value*>(slot_.address());
  }
  // Reached when the base matches none of the cases; wrong_type throws and never returns, so no
  // return statement is needed here.
  wrong_type("a value");
}

Field FieldList::at(std::size_t i) const {
  if (i >= size()) throw std::out_of_range("fact field " + std::to_string(i) + " of " + kind_->name);
  return (*this)[i];
}

std::vector<Value> Fact::values() const {
  std::vector<Value> values;
  values.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) values.push_back(fields[i].value());
  return values;
}

// Compares values, not slots: two facts with the same text hold different addresses. The names
// come first, so facts of different kinds are told apart without building their values.
bool operator==(const Fact& a, const Fact& b) { return a.kind() == b.kind() && a.values() == b.values(); }

// Two empty ranges are equal whatever their kinds, even when one kind is not declared.
bool operator==(const FactRange& a, const FactRange& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

// --- the section -----------------------------------------------------------------------

FactSection::FactSection(std::string name, std::vector<KindDecl> kinds) : name_(std::move(name)), kinds_(std::move(kinds)) {
  // rows_[k] belongs to kinds_[k] and is as wide as that kind has fields; every index from
  // kind_index or kind_index_of is used on both vectors.
  rows_.reserve(kinds_.size());
  for (const KindDecl& kind : kinds_) rows_.emplace_back(kind.fields.size());
}

std::optional<std::size_t> FactSection::kind_index(std::string_view kind) const {
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    if (kinds_[i].name == kind) return i;
  }
  return std::nullopt;
}

// The result points into kinds_ itself. kind_index_of works out the index from that address, so a
// copy of the declaration would not do in its place.
const KindDecl* FactSection::find_kind(std::string_view kind) const {
  const std::optional<std::size_t> index = kind_index(kind);
  return index ? &kinds_[*index] : nullptr;
}

// Expects a value that already fits the type, which add makes sure of before calling. The slot
// must later be read with the same type.
Slot FactSection::store(Value value, const Type& type) {
  switch (type.base) {
    case Type::Base::Integer: return Slot::of_int(value.as_int());
    case Type::Base::Real: return Slot::of_real(value.as_real());
    case Type::Base::Character: return Slot::of_char(value.as_char());
    case Type::Base::String: {
      const std::string& text = value.as_string();
      const FactArena::Placed placed = arena_.place_text(text.size());
      std::memcpy(placed.bytes, text.data(), text.size());
      return Slot::of_address(placed.address);
    }
    case Type::Base::List:
      if (is_int_list(type)) {
        return Slot::of_address(arena_.put_int_list(value.as_int_list()));
      }
      [[fallthrough]];
    case Type::Base::Domain:
      // Adding at the end of a deque leaves its other elements where they are, so addresses in
      // earlier slots stay good.
      values_.push_back(std::move(value));
      return Slot::of_address(&values_.back());
  }
  throw std::invalid_argument("a fact field of an unknown type");
}

// Needs one slot per field, since the new row has room for just that many. For a kind without
// fields the row is null and nothing is copied.
void FactSection::append_row(const KindDecl& kind, std::span<const Slot> slots) {
  Slot* row = rows_[kind_index_of(kind)].append();
  std::copy(slots.begin(), slots.end(), row);
}

// Drops whatever was stored after the mark. Rows are not rolled back, so no appended row may point
// to anything stored since then.
void FactSection::release_to(Mark mark) {
  arena_.release_to(mark.arena);
  values_.resize(mark.values);
}

void FactSection::add(std::string_view kind, std::vector<Value> fields) {
  const KindDecl* decl = find_kind(kind);
  if (decl == nullptr) {
    throw std::invalid_argument("fact kind '" + std::string(kind) + "' is not declared in section " + name_);
  }
  if (!fields_have_types(fields, decl->fields)) {
    throw std::invalid_argument("fields of the " + std::string(kind) + " fact do not fit its kind in section " + name_);
  }
  std::vector<Slot> slots;
  slots.reserve(fields.size());
  // The row is appended after the last field is stored, so no look-up meets a half-filled fact.
  for (std::size_t i = 0; i < fields.size(); ++i) slots.push_back(store(std::move(fields[i]), decl->fields[i]));
  append_row(*decl, slots);
}

// Slots point to their values as read-only; the section that holds them may change them.
Value& FactSection::held_value(Slot slot) { return *const_cast<Value*>(static_cast<const Value*>(slot.address())); }

// Integers, reals and characters live in the slot itself and count nothing. Call it once for each
// removed row, or its bytes are counted twice.
void FactSection::forget(const KindDecl& kind, const Slot* row) {
  for (std::size_t f = 0; f < kind.fields.size(); ++f) {
    const Type& type = kind.fields[f];
    if (type.base == Type::Base::String) {
      unused_bytes_ += FactArena::text_footprint(row[f].address());
    } else if (is_int_list(type)) {
      unused_bytes_ += FactArena::int_list_footprint(row[f].address());
    } else if (is_held_value(type)) {
      // Its own storage goes at once; its place in the values waits for the compaction.
      held_value(row[f]) = Value();
      unused_bytes_ += sizeof(Value);
    }
  }
}

// Writes every remaining fact afresh into new storage, which drops what removed facts
// left behind. Handles to facts are invalid after a removal in any case.
void FactSection::compact_if_wasteful() {
  const std::size_t in_use = arena_.used() + values_.size() * sizeof(Value);
  // Forgotten facts still occupy arena_ and values_, so in_use includes them, and compaction
  // starts when they make up at least half. With 150000 bytes in use, 70000 unused ones are left
  // alone and 75000 are compacted.
  if (unused_bytes_ < kCompactionFloor || unused_bytes_ * 2 < in_use) return;
  // The old storage must live until the loops end, because the rows still point into it while
  // their fields are stored anew.
  FactArena old_arena = std::move(arena_);
  std::deque<Value> old_values = std::move(values_);
  arena_ = FactArena();
  values_ = std::deque<Value>();
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    const KindDecl& kind = kinds_[k];
    FactRows& rows = rows_[k];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      Slot* row = rows.row(i);
      for (std::size_t f = 0; f < kind.fields.size(); ++f) {
        const Field field(kind.fields[f], row[f]);
        const Type& type = kind.fields[f];
        if (type.base == Type::Base::String || is_int_list(type)) {
          row[f] = store(field.value(), type);
        } else if (is_held_value(type)) {
          row[f] = store(std::move(held_value(row[f])), type);
        }
      }
    }
  }
  unused_bytes_ = 0;
}

bool FactSection::remove_first(std::string_view kind, const FactMatch& match) {
  const std::optional<std::size_t> index = kind_index(kind);
  if (!index) return false;
  const FactRange range = facts(kind);
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < range.size() && !found; ++i) {
    if (match(range[i])) found = i;
  }
  if (!found) return false;
  FactRows& rows = rows_[*index];
  // Must come before keep_only, which may overwrite this row with the next one.
  forget(kinds_[*index], rows.row(*found));
  rows.keep_only([&](std::size_t i) { return i != *found; });
  compact_if_wasteful();
  return true;
}

void FactSection::remove_all(std::string_view kind, const FactMatch& match) {
  const std::optional<std::size_t> index = kind_index(kind);
  if (!index) return;
  const FactRange range = facts(kind);
  std::vector<bool> removed(range.size());
  // The verdicts are noted first and the rows moved afterwards in one pass. If rows 1 and 3 of
  // five go, row 2 moves to 1, row 4 to 2, and three remain.
  for (std::size_t i = 0; i < range.size(); ++i) {
    removed[i] = match(range[i]);
    if (removed[i]) forget(kinds_[*index], rows_[*index].row(i));
  }
  rows_[*index].keep_only([&](std::size_t i) { return !removed[i]; });
  compact_if_wasteful();
}

// Rows, arena and values go together, since slots point into the other two. The kinds stay
// declared, so the section can be filled again.
void FactSection::clear() {
  for (FactRows& rows : rows_) rows.clear();
  arena_.clear();
  values_.clear();
  unused_bytes_ = 0;
}

// The range refers to the rows rather than copying them, so its size grows as facts are added.
FactRange FactSection::facts(std::string_view kind) const {
  const std::optional<std::size_t> index = kind_index(kind);
  return index ? FactRange(kinds_[*index], rows_[*index]) : FactRange();
}

std::optional<Fact> FactSection::find_first(std::string_view kind, const FactMatch& match) const {
  for (const Fact fact : facts(kind)) {
    if (match(fact)) return fact;
  }
  return std::nullopt;
}

std::vector<Fact> FactSection::collect(std::string_view kind, const FactMatch& match) const {
  std::vector<Fact> matches;
  for (const Fact fact : facts(kind)) {
    if (match(fact)) matches.push_back(fact);
  }
  return matches;
}

std::size_t FactSection::size() const {
  std::size_t total = 0;
  for (const FactRows& rows : rows_) total += rows.size();
  return total;
}

// Rows count in whole blocks of 512: a single fact of two fields adds 512 * 2 * 8 = 8192 bytes.
std::size_t FactSection::stored_bytes() const {
  std::size_t total = arena_.capacity() + values_.size() * sizeof(Value);
  for (const FactRows& rows : rows_) total += rows.capacity_bytes();
  return total;
}

}  // namespace platform
