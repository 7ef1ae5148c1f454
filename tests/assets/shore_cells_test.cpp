// The shore and bank pictures draw water along fixed sides of their cell. On the lake
// and the swamp each such cell must have water beyond exactly those sides, or the
// outline breaks where a picture's water runs into dry ground.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/world/area_table.h"
#include "rules/world/world_loader.h"
#include "state/tile_grid.h"

namespace tolvarin {
namespace {

enum Side { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8 };

struct ShoreArea {
  int firstMap, lastMap;
  std::string_view wet;                       // what reads as water beside a shore
  std::vector<std::pair<int, int>> pictures;  // code, the sides it draws water on
};

const ShoreArea kShoreAreas[] = {
    // The lake's shores; its reeds, deep water and sunken ribs are drawn on water.
    {32,
     39,
     "2vwxy\x10\x11\x7f",
     {{5, kNorth},
      {6, kEast},
      {7, kSouth},
      {8, kWest},
      {11, kNorth | kEast},
      {12, kNorth | kWest},
      {14, kSouth | kEast},
      {15, kSouth | kWest}}},
    // The swamp's ponds, banked with the plains' pictures.
    {40,
     48,
     "2vwxy",
     {{4, kNorth},
      {5, kSouth},
      {6, kWest},
      {7, kEast},
      {8, kNorth | kWest},
      {11, kNorth | kEast},
      {12, kSouth | kWest},
      {14, kSouth | kEast}}},
};

int WetSides(const TileGrid& tiles, int map, int x, int y, std::string_view wet) {
  static constexpr int kSteps[4][3] = {{0, -1, kNorth}, {1, 0, kEast}, {0, 1, kSouth}, {-1, 0, kWest}};
  int sides = 0;
  for (const auto& step : kSteps) {
    const int nx = x + step[0], ny = y + step[1];
    if (!TileGrid::inside(nx, ny) || tiles.isEmpty(map, ny, nx)) continue;
    if (wet.find(static_cast<char>(tiles.first(map, ny, nx))) != std::string_view::npos) sides |= step[2];
  }
  return sides;
}

TEST(ShoreCells, HaveWaterBeyondTheSidesTheirPicturesShow) {
  auto tiles = std::make_unique<TileGrid>();
  for (const ShoreArea& area : kShoreAreas) {
    int shores = 0;
    for (int map = area.firstMap; map <= area.lastMap; ++map) {
      const std::string file = MapFileName(map);
      ReadMapFile(*tiles, map, std::string(TOLVARIN_SOURCE_DIR) + "/data/" + file);
      for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kCols; ++x)
          for (const auto& [code, sides] : area.pictures) {
            if (!tiles->isSingle(map, y, x) || tiles->first(map, y, x) != code) continue;
            ++shores;
            EXPECT_EQ(WetSides(*tiles, map, x, y, area.wet), sides)
                << file << " cell (" << x << ", " << y << ") code " << code;
          }
    }
    EXPECT_GT(shores, 100) << "maps " << area.firstMap << "-" << area.lastMap;
  }
}

}  // namespace
}  // namespace tolvarin
