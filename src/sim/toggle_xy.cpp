/*
 * Hands each cell of one map to SwapText with "X" and "Y"; an invalid map changes nothing.
 */
#include "player/swap_text.h"
#include "shell/game.h"
#include "sim/timed_tiles.h"

namespace tolvarin {

void ToggleXY(Game& game, int16_t map) {
  if (!TileGrid::validMap(map)) return;
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y) SwapText(game.Tiles, map, y, x, "X", "Y", true);
}

}  // namespace tolvarin
