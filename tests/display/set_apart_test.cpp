// On every shipped map, what the player must see stays readable in the shaped look:
// a cell that acts by itself or shows a thing (a sign, a pickup, a boulder in the
// water) keeps its own picture but for a thin rim, and so does a lone cell or a
// strip one cell wide (a tree in the water, a path across a bridge); every other
// cell (sand by the water, the floor by a hole) keeps the middle of its own ground.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(ShapedLook, EveryCellKeepsItsMiddleAndThingsAllButTheirRimOnEveryMap) {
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
  const GroundTable& table = game.Ground.table;
  ASSERT_FALSE(table.empty()) << "the shaped look's files did not load";
  Surface drawn(16, 16);
  int things = 0, grounds = 0, lone = 0, woods = 0;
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
        const int style = game.TileStyle;
        const bool thing = HasRole(cell.code) || table.thing[style][cell.code];
        auto kindAt = [&](unsigned code) { return code < kGroundCodes ? table.kindOf[style][code] : 0; };
        const auto ownKind = kindAt(cell.code);
        const bool alone = (kindAt(cell.around[0]) != ownKind && kindAt(cell.around[4]) != ownKind) ||
                           (kindAt(cell.around[2]) != ownKind && kindAt(cell.around[6]) != ownKind);
        if (alone && !thing) ++lone;
        // Inside a fill the picture may be one of its variants, inside a wood a piece of its canopy.
        int variant = 0;
        const int canopy = table.canopy[style][cell.code];
        const bool inWood =
            canopy > 0 && !HasRole(cell.code) && InsideWood(table, style, cell.code, cell.around);
        if (!inWood && !HasRole(cell.code) &&
            std::all_of(cell.around.begin(), cell.around.end(), [&](unsigned c) { return c == cell.code; }))
          variant = FillVariant(map, row, col, table.variants[style][cell.code]);
        const Surface& own = variant || inWood ? game.Ground.VariantSheet : sheet;
        int ownX = 16 * static_cast<int>(cell.code),
            ownY = variant ? 16 * (style * kMaxVariants + variant - 1) : 16 * style;
        if (inWood) {
          const CanopyPlace at = CanopyPiece(map, row, col);
          ownX = (canopy - 1) * kCanopySize + at.x;
          ownY = kCanopyTop + at.y;
          ++woods;
        }
        DrawShapedCell(game, cell, sheet, drawn, 0, 0);
        ++(thing ? things : grounds);
        const int reach = thing || alone ? kSeamReach : kEdgeReach;
        for (int y = reach; y < 16 - reach; ++y)
          for (int x = reach; x < 16 - reach; ++x)
            ASSERT_EQ(drawn.at(x, y), own.at(ownX + x, ownY + y))
                << "map " << map << ", column " << col << ", row " << row << ": code " << cell.code
                << (thing ? " (a thing)" : " (a ground)") << ", pixel " << x << ", " << y;
      }
  }
  EXPECT_GT(things, 10000) << "too few things: is the world loaded?";
  EXPECT_GT(grounds, 100000) << "too few grounds: is the world loaded?";
  EXPECT_GT(lone, 1000) << "too few lone cells: is the world loaded?";
  EXPECT_GT(woods, 10000) << "too few cells inside a wood: are the canopies loaded?";
}

}  // namespace
}  // namespace tolvarin
