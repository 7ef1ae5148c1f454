// On every shipped map, what the player must see stays readable in the shaped look:
// a cell that acts by itself, or that the rules tell apart from a neighbour (a
// boulder in the water, a sign by the wood, the floor by a hole), shows its own
// picture but for a thin rim.
#include <gtest/gtest.h>

#include <array>

#include "display/shaped_ground.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/world/area_table.h"
#include "rules/world/pictures.h"
#include "rules/world/tile_roles.h"
#include "rules/world/world_loader.h"

namespace tolvarin {
namespace {

constexpr int kNoPicture = 128;

unsigned CodeAt(const TileGrid& tiles, int map, int row, int col) {
  const unsigned first = tiles.first(map, row, col);
  return first >= kNoPicture || (first == 0 && tiles.isEmpty(map, row, col)) ? kNoPicture : first;
}

bool SetApart(unsigned code, const std::array<unsigned, 8>& around) {
  if (HasRole(code)) return true;
  for (const unsigned n : around)
    if (HasRole(n) || n == kNoPicture || RuleClass(n) != RuleClass(code)) return true;
  return false;
}

TEST(ShapedLook, CellsTheRulesSetApartKeepThePictureButItsRimOnEveryMap) {
  static constexpr int kStep[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  HeadlessPlatform platform;
  platform.setWantsPixels(true);
  Game game(platform);
  game.paths.dataDir = TOLVARIN_BUILD_DATA_DIR;
  game.Ground.look = Look::Shaped;
  game.Primary = Surface(640, 480);
  InitSurfaces(game);
  LoadWorld(game);
  const Surface& sheet = game.TileSheet;
  Surface drawn(16, 16);
  int checked = 0;
  for (int map = 0; map < kMapCount; ++map) {
    game.TileStyle = AreaFor(map)->tileStyle;
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        ShapedCell cell{map, row, col, CodeAt(game.Tiles, map, row, col), false, {}};
        if (cell.code == kNoPicture) continue;
        // Past the map's border the cell's own code stands in for the next map's.
        for (int k = 0; k < 8; ++k) {
          const int r = row + kStep[k][1], c = col + kStep[k][0];
          cell.around[k] = TileGrid::inside(c, r) ? CodeAt(game.Tiles, map, r, c) : cell.code;
        }
        if (!SetApart(cell.code, cell.around)) continue;
        DrawShapedCell(game, cell, sheet, drawn, 0, 0);
        ++checked;
        for (int y = 3; y < 13; ++y)
          for (int x = 3; x < 13; ++x)
            ASSERT_EQ(drawn.at(x, y), sheet.at(16 * static_cast<int>(cell.code) + x, 16 * game.TileStyle + y))
                << "map " << map << ", column " << col << ", row " << row << ": code " << cell.code
                << ", pixel " << x << ", " << y;
      }
  }
  EXPECT_GT(checked, 100000) << "too few cells set apart: is the world loaded?";
}

}  // namespace
}  // namespace tolvarin
