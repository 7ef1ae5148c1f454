/*
 * Reads the cell once and writes it at most once, returning an owned copy that later grid writes
 * cannot change.
 */
#include "state/swap_text.h"

#include "state/tile_grid.h"

namespace tolvarin {

std::string SwapText(TileGrid& tiles, int map, int y, int x, std::string_view a, std::string_view b,
                     bool enabled) {
  const std::string_view cell = tiles.text(map, y, x);
  if (cell == a && enabled) {
    tiles.set(map, y, x, b);
    return std::string(b);
  }
  if (cell != b || !enabled) return {};
  tiles.set(map, y, x, a);
  return std::string(a);
}

}  // namespace tolvarin
