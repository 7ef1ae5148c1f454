/*
 * Works out where a hole leads and moves the player there. FallDestination is a pure lookup on the
 * map number and, in places, the tile at the same cell one map down; FallToLowerMap applies its
 * answer to CurMap and NextMap.
 */
#include "rules/player/fall_table.h"

#include "game/game.h"
#include "rules/player/warps.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

constexpr int kTowerTop = 93;
constexpr int kTowerBottom = 82;
constexpr int kCavernMap = 96;

bool CellIs(const TileGrid& tiles, int map, int x, int y, char a, char b) {
  const std::string_view text = tiles.text(map, y, x);
  return IsCell(text, a) || IsCell(text, b);
}

bool InTower(int map) {
  return map > kTowerBottom && map <= kTowerTop;
}

}  // namespace

int FallDestination(const TileGrid& tiles, int map, int x, int y) {
  // With shafts at this cell on maps 90 and 89 but not on 88, a fall from 90 ends on 88. Map 82
  // stops the loop whatever its cell holds.
  if (InTower(map)) {
    // Through the tower's floors: on down while the floor below the player is an
    // open shaft ("{" or "}") again.
    while (map > kTowerBottom && CellIs(tiles, map, x, y, '{', '}')) --map;
    return map;
  }
  switch (map) {
    case 25:
      return 24;
    case 26:
      // A matching cell on 25 carries the fall through to 24.
      return CellIs(tiles, 25, x, y, ';', '{') ? 24 : 25;
    case 29:
      return 28;
    case 35:
      return 34;
    case 40:
      return 41;
    case 94:
      return kCavernMap;
    default:
      return -1;
  }
}

bool FallToLowerMap(Game& game) {
  const int m = game.CurMap;
  const int to =
      FallDestination(game.Tiles, m, static_cast<int>(game.Player.X), static_cast<int>(game.Player.Y));
  if (to < 0) return false;
  game.CurMap = static_cast<int16_t>(to);
  if (InTower(m)) return true;  // NextMap stays: the tower is one place
  if (to == kCavernMap) EnterArea(game, kCavernMap, -22, -20, -20);
  game.NextMap = static_cast<int16_t>(m);
  return true;
}

}  // namespace tolvarin
