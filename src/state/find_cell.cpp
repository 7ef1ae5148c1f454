/*
 * Scans one map row by row and returns at the first match; since (0, 0) also means no match, a hit
 * in that cell looks the same as a failure.
 */
#include "state/find_cell.h"

#include <algorithm>

namespace tolvarin {

TilePos FindCell(const TileGrid& tiles, std::string_view text, int16_t map, TilePos skip, int16_t startX,
                 int16_t startY) {
  if (!TileGrid::validMap(map)) return {0, 0};
  // An empty text matches the empty cells, whose first character reads as 0.
  const unsigned char lead = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  for (int y = std::max<int>(startY, 0); y < kRows; ++y) {
    for (int x = y == startY ? std::max<int>(startX, 0) : 0; x < kCols; ++x) {
      // The first character is compared before the whole text, which rules out most differing
      // cells cheaply.
      if (tiles.first(map, y, x) != lead || tiles.text(map, y, x) != text) continue;
      const TilePos at{static_cast<float>(x), static_cast<float>(y)};
      if (!SamePos(at, skip)) return at;
    }
  }
  return {0, 0};
}

}  // namespace tolvarin
