#pragma once
// The facts of one kind as rows of fixed width, one slot a field, kept in blocks that
// never move: adding a fact moves none of the others, and a large catalogue is never
// copied to a bigger buffer while it loads.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/facts/fact_value.h"

namespace platform {

// One field of a stored fact in eight bytes: an integer, a real or a character in place,
// anything else as an address (of its bytes in the section's arena, or of its Value).
class Slot {
 public:
  static Slot of_int(std::int16_t i) { return Slot(static_cast<std::uint64_t>(static_cast<std::uint16_t>(i))); }
  static Slot of_real(double r) { return Slot(std::bit_cast<std::uint64_t>(r)); }
  static Slot of_char(Char c) { return Slot(c.code); }
  static Slot of_address(const void* address) { return Slot(reinterpret_cast<std::uintptr_t>(address)); }

  std::int16_t int_value() const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits_)); }
  double real_value() const { return std::bit_cast<double>(bits_); }
  Char char_value() const { return Char{static_cast<std::uint8_t>(bits_)}; }
  const void* address() const { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bits_)); }

  Slot() = default;

 private:
  explicit Slot(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t bits_ = 0;
};

class FactRows {
 public:
  explicit FactRows(std::size_t width) : width_(width) {}

  std::size_t size() const { return count_; }
  std::size_t width() const { return width_; }
  const Slot* row(std::size_t i) const { return width_ == 0 ? nullptr : &block(i)[(i % kRowsPerBlock) * width_]; }
  Slot* row(std::size_t i) { return width_ == 0 ? nullptr : &block(i)[(i % kRowsPerBlock) * width_]; }

  // A new row at the end, for the caller to fill.
  Slot* append() {
    if (width_ != 0 && count_ == blocks_.size() * kRowsPerBlock) {
      blocks_.push_back(std::make_unique<Slot[]>(kRowsPerBlock * width_));
    }
    return row(count_++);
  }

  // Keeps the rows that `keep` accepts, in their order.
  template <typename Keep>
  void keep_only(Keep keep) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      if (!keep(i)) continue;
      if (kept != i) copy_row(i, kept);
      ++kept;
    }
    count_ = kept;
    blocks_.resize((count_ + kRowsPerBlock - 1) / kRowsPerBlock);
  }

  void clear() {
    blocks_.clear();
    count_ = 0;
  }

  std::size_t capacity_bytes() const { return blocks_.size() * kRowsPerBlock * width_ * sizeof(Slot); }

 private:
  static constexpr std::size_t kRowsPerBlock = 512;

  Slot* block(std::size_t i) const { return blocks_[i / kRowsPerBlock].get(); }
  void copy_row(std::size_t from, std::size_t to) {
    const Slot* source = row(from);
    Slot* target = row(to);
    for (std::size_t f = 0; f < width_; ++f) target[f] = source[f];
  }

  std::size_t width_;
  std::size_t count_ = 0;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
};

}  // namespace platform
