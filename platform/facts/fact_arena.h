#pragma once
// Where a fact section keeps the bytes of its facts: texts and integer lists written one
// after the other into large blocks that never move, so that a fact costs little more
// than its bytes, and a text or list read from it stays where it is until the facts are
// removed. An arena can be rolled back to an earlier mark, which undoes a fact that
// could not be completed.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class FactArena {
 public:
  struct Mark {
    std::size_t blocks = 0;
    std::size_t used = 0;
    std::size_t placed = 0;
  };

  // Room for a text of `length` bytes: the address that stands for the text, and where its
  // bytes are to be written.
  struct Placed {
    const void* address;
    char* bytes;
  };
  Placed place_text(std::size_t length);
  // A copy of `list`: the address that stands for it.
  const void* put_int_list(std::span<const std::int16_t> list);

  // The text or list at an address that place_text or put_int_list gave.
  static std::string_view text_at(const void* address);
  static std::span<const std::int16_t> int_list_at(const void* address);
  // The bytes that the text or list at `address` takes in the arena.
  static std::size_t text_footprint(const void* address);
  static std::size_t int_list_footprint(const void* address);

  Mark mark() const { return {blocks_.size(), used_, placed_}; }
  // Gives back everything placed since `mark`.
  void release_to(Mark mark);
  void clear();

  // The bytes of all blocks, and the bytes placed in them.
  std::size_t capacity() const;
  std::size_t used() const { return placed_; }

 private:
  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t size;
  };

  // Inline: loading places a text and a list for every line.
  char* allocate(std::size_t bytes, std::size_t align) {
    const std::size_t offset = (used_ + align - 1) & ~(align - 1);
    if (blocks_.empty() || offset + bytes > blocks_.back().size) return allocate_in_new_block(bytes);
    placed_ += offset + bytes - used_;
    used_ = offset + bytes;
    return blocks_.back().data.get() + offset;
  }
  char* allocate_in_new_block(std::size_t bytes);

  std::vector<Block> blocks_;
  std::size_t used_ = 0;    // bytes taken in the last block
  std::size_t placed_ = 0;  // bytes taken in all blocks
};

}  // namespace platform
