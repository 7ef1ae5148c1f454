#include "player/fall_table.h"

#include "player/warps.h"
#include "shell/game.h"
#include "world/tile_alphabet.h"

namespace tolvarin {
namespace {

constexpr int kTowerTop = 93;
constexpr int kTowerBottom = 82;

bool CellIs(const Game& game, int map, char a, char b) {
  const std::string_view text =
      game.Tiles.text(map, static_cast<int>(game.Player.Y), static_cast<int>(game.Player.X));
  return IsCell(text, a) || IsCell(text, b);
}

// Through the tower's floors: on down while the floor below the player is an open
// shaft ("{" or "}") again. A ";" or "|" hole in the tower leads nowhere.
void FallThroughTower(Game& game) {
  int map = game.CurMap;
  while (map > kTowerBottom && CellIs(game, map, '{', '}')) --map;
  game.CurMap = static_cast<int16_t>(map);
}

}  // namespace

bool FallToLowerMap(Game& game) {
  const int m = game.CurMap;
  if (m > kTowerBottom && m <= kTowerTop) {
    FallThroughTower(game);
    return true;  // NextMap stays: the tower is one place
  }
  switch (m) {
    case 25:
      game.CurMap = 24;
      break;
    case 26:
      game.CurMap = 25;
      if (CellIs(game, 25, ';', '{')) game.CurMap = 24;
      break;
    case 29:
      game.CurMap = 28;
      break;
    case 35:
      game.CurMap = 34;
      break;
    case 40:
      game.CurMap = 41;
      break;
    case 94:
      game.CurMap = 96;
      EnterArea(game, 96, -22, -20, -20);
      break;
    default:
      return false;
  }
  game.NextMap = static_cast<int16_t>(m);
  return true;
}

}  // namespace tolvarin
