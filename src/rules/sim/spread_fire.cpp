#include "game/game.h"
#include "rules/sim/timed_tiles.h"
#include "rules/world/tile_alphabet.h"
#include "state/find_cell.h"
#include "state/tile_pos.h"

namespace tolvarin {
namespace {

// Cells caught this pass are marked first and lit only afterwards, so a pass
// spreads the fire by one cell and never through a cell it has just lit.
void MarkIfFlammable(TileGrid& tiles, int map, int x, int y) {
  if (WholeIn(Flammable, tiles, map, y, x)) tiles.setChar(map, y, x, kFireMark);
}

bool IsFireMark(const TileGrid& tiles, int map, int x, int y) {
  return tiles.isSingle(map, y, x) && tiles.first(map, y, x) == static_cast<unsigned char>(kFireMark);
}

}  // namespace

int SpreadFire(Game& game, int16_t map) {
  if (!TileGrid::validMap(map)) return 0;
  TileGrid& tiles = game.Tiles;

  // The fires in reading order. The search answers (0, 0) when there are no more,
  // which is also why a fire in the very first cell of a map never spreads.
  // A map without fire has nothing to spread (the common case, every hundredth turn).
  TilePos fire =
      tiles.count(map, '^') == 0 ? TilePos{0, 0} : FindCell(game.Tiles, "^", map, TilePos{0, 0}, 0, 0);
  bool marked = false;
  while (fire.X != 0 || fire.Y != 0) {
    marked = true;
    const int x = static_cast<int>(fire.X);
    const int y = static_cast<int>(fire.Y);
    if (x > 0) MarkIfFlammable(tiles, map, x - 1, y);
    if (y > 0) MarkIfFlammable(tiles, map, x, y - 1);
    if (x < kCols - 1) MarkIfFlammable(tiles, map, x + 1, y);
    if (y < kRows - 1) MarkIfFlammable(tiles, map, x, y + 1);
    fire = FindCell(game.Tiles, "^", map, fire, static_cast<int16_t>(x), static_cast<int16_t>(y));
  }

  if (marked)
    for (int x = 0; x < kCols; ++x)
      for (int y = 0; y < kRows; ++y)
        if (IsFireMark(tiles, map, x, y)) tiles.setChar(map, y, x, '^');

  if (!InsideGrid(game.Player)) return 0;
  const int px = static_cast<int>(game.Player.X);
  const int py = static_cast<int>(game.Player.Y);
  return IsCell(game.Tiles.text(game.CurMap, py, px), '^') ? 1 : 0;
}

}  // namespace tolvarin
