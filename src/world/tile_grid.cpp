/*
 * Keeps each cell's first character and kind in two flat arrays, and the full text of longer cells
 * in a side table under the same index. The setters update all of these together, so a cell is
 * kLong exactly while the table holds its entry. Reading a text relies on that match.
 */
#include "world/tile_grid.h"

#include <algorithm>

namespace tolvarin {

TileGrid::TileGrid()
    : chars_(static_cast<std::size_t>(kMapCount) * kRows * kCols, 0),
      kind_(static_cast<std::size_t>(kMapCount) * kRows * kCols, kEmpty) {}

std::string_view TileGrid::text(int map, int y, int x) const {
  const std::size_t i = index(map, y, x);
  switch (kind_[i]) {
    case kSingle:
      // The view points into chars_, so a later write to this cell shows through it.
      return std::string_view(reinterpret_cast<const char*>(&chars_[i]), 1);
    case kLong:
      return longTexts_.at(i);
    default:
      return {};
  }
}

void TileGrid::set(int map, int y, int x, std::string_view text) {
  if (text.size() == 1) {
    setChar(map, y, x, text[0]);
    return;
  }
  const std::size_t i = index(map, y, x);
  if (text.empty()) {
    if (kind_[i] == kLong) longTexts_.erase(i);
    kind_[i] = kEmpty;
    chars_[i] = 0;
    return;
  }
  longTexts_[i] = std::string(text);
  kind_[i] = kLong;
  chars_[i] = static_cast<unsigned char>(text[0]);
}

void TileGrid::setChar(int map, int y, int x, char c) {
  const std::size_t i = index(map, y, x);
  // Must test the old kind before the next line overwrites it, or the long entry would stay
  // behind.
  if (kind_[i] == kLong) longTexts_.erase(i);
  kind_[i] = kSingle;
  chars_[i] = static_cast<unsigned char>(c);
}

// Empty cells are listed too, with an empty text.
std::vector<TileGrid::LongCell> TileGrid::longCells(int map) const {
  std::vector<LongCell> out;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      if (!isSingle(map, y, x)) out.push_back({x, y, std::string(text(map, y, x))});
  return out;
}

std::size_t TileGrid::memoryBytes() const {
  std::size_t bytes = chars_.capacity() + kind_.capacity();
  for (const auto& [key, value] : longTexts_) bytes += sizeof(key) + sizeof(value) + value.capacity() + 32;
  return bytes;
}

}  // namespace tolvarin
