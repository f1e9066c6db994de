#include "platform/facts/fact_arena.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Large enough that a catalogue of a million items takes a few thousand blocks; a small
// section touches only the pages it uses of its one block.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

// Lengths and counts are written in front of their bytes, seven bits a byte, lowest first:
// one byte for anything under 128.
std::size_t varint_size(std::size_t n) {
  std::size_t size = 1;
  for (; n >= 0x80; n >>= 7) ++size;
  return size;
}

char* put_varint(char* p, std::size_t n) {
  for (; n >= 0x80; n >>= 7) *p++ = static_cast<char>((n & 0x7f) | 0x80);
  *p++ = static_cast<char>(n);
  return p;
}

const char* get_varint(const char* p, std::size_t& n) {
  n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    n |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (byte < 0x80) return p;
  }
}

// Integer lists start at an even address; their count is followed by a byte of padding
// when it takes an odd number of bytes, so that the integers are aligned.
std::size_t int_list_prefix(std::size_t count) {
  const std::size_t size = varint_size(count);
  return size + (size & 1);
}

}  // namespace

// The rest of the last block stays unused. Blocks start at the strictest alignment.
char* FactArena::allocate_in_new_block(std::size_t bytes) {
  const std::size_t size = std::max(kBlockBytes, bytes);
  blocks_.push_back(Block{std::make_unique_for_overwrite<char[]>(size), size});
  placed_ += bytes;
  used_ = bytes;
  return blocks_.back().data.get();
}

FactArena::Placed FactArena::place_text(std::size_t length) {
  char* const start = allocate(varint_size(length) + length, 1);
  return {start, put_varint(start, length)};
}

const void* FactArena::put_int_list(std::span<const std::int16_t> list) {
  const std::size_t prefix = int_list_prefix(list.size());
  const std::size_t bytes = list.size() * sizeof(std::int16_t);
  char* const start = allocate(prefix + bytes, alignof(std::int16_t));
  put_varint(start, list.size());
  if (bytes != 0) std::memcpy(start + prefix, list.data(), bytes);
  return start;
}

std::string_view FactArena::text_at(const void* address) {
  std::size_t length = 0;
  const char* const bytes = get_varint(static_cast<const char*>(address), length);
  return {bytes, length};
}

std::span<const std::int16_t> FactArena::int_list_at(const void* address) {
  std::size_t count = 0;
  get_varint(static_cast<const char*>(address), count);
  // The integers were copied in as bytes, which made them integers there.
  const char* const bytes = static_cast<const char*>(address) + int_list_prefix(count);
  return {reinterpret_cast<const std::int16_t*>(bytes), count};
}

std::size_t FactArena::text_footprint(const void* address) {
  const std::string_view text = text_at(address);
  return varint_size(text.size()) + text.size();
}

std::size_t FactArena::int_list_footprint(const void* address) {
  const std::size_t count = int_list_at(address).size();
  return int_list_prefix(count) + count * sizeof(std::int16_t);
}

void FactArena::release_to(Mark mark) {
  blocks_.resize(mark.blocks);
  used_ = mark.used;
  placed_ = mark.placed;
}

void FactArena::clear() {
  blocks_.clear();
  used_ = 0;
  placed_ = 0;
}

std::size_t FactArena::capacity() const {
  std::size_t total = 0;
  for (const Block& block : blocks_) total += block.size;
  return total;
}

}  // namespace platform
