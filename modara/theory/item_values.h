#pragma once
// A catalogue item as the theory sees it: plain values, wherever they are stored.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace modara {

enum class ItemKind { Scale, Chord, Riff, Song };

// A degree list, owned or where it lies.
using Degrees = std::vector<std::int16_t>;
using DegreeView = std::span<const std::int16_t>;

struct ItemView {
  ItemKind kind = ItemKind::Scale;
  std::string_view name;  // code page 437, as the catalogue has it
  std::string_view tag;   // empty when the item has none
  DegreeView degrees;
};

}  // namespace modara
