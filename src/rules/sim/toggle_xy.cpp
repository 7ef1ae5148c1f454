#include "game/game.h"
#include "rules/sim/timed_tiles.h"

namespace tolvarin {

void ToggleXY(Game& game, int16_t map) {
  if (!TileGrid::validMap(map)) return;
  TileGrid& tiles = game.Tiles;
  // Most maps have no alternating cells; this runs every thirtieth turn.
  if (tiles.count(map, 'X') == 0 && tiles.count(map, 'Y') == 0) return;
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y) {
      if (!tiles.isSingle(map, y, x)) continue;
      const unsigned char c = tiles.first(map, y, x);
      if (c == 'X')
        tiles.setChar(map, y, x, 'Y');
      else if (c == 'Y')
        tiles.setChar(map, y, x, 'X');
    }
}

}  // namespace tolvarin
