// The per-map character counts must agree with the cells after any mix of changes,
// or the timed rules would skip a map that holds their cells.
#include "world/tile_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvarin {
namespace {

int Recount(const TileGrid& grid, int map, unsigned char first) {
  int n = 0;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      if (!grid.isEmpty(map, y, x) && grid.first(map, y, x) == first) ++n;
  return n;
}

TEST(TileGrid, CountsFollowEveryKindOfChange) {
  TileGrid grid;
  static constexpr unsigned char row[] = {'X', 'X', 'Y', '0', '2'};
  struct Step {
    const char* what;
    void (*apply)(TileGrid&);
  };
  const Step steps[] = {
      {"a row written in one go", [](TileGrid& g) { g.setChars(7, 3, 10, row, 5); }},
      {"the same row written again", [](TileGrid& g) { g.setChars(7, 3, 10, row, 5); }},
      {"a single cell changed", [](TileGrid& g) { g.setChar(7, 3, 10, 'Y'); }},
      {"a sign over a single cell", [](TileGrid& g) { g.set(7, 3, 11, "?Look north@"); }},
      {"a long cell over a long cell", [](TileGrid& g) { g.set(7, 3, 11, "2A"); }},
      {"a row over a long cell", [](TileGrid& g) { g.setChars(7, 3, 9, row, 5); }},
      {"a cell emptied", [](TileGrid& g) { g.set(7, 3, 12, ""); }},
      {"an empty cell emptied again", [](TileGrid& g) { g.set(7, 3, 12, ""); }},
      {"an empty cell written", [](TileGrid& g) { g.setChar(7, 3, 12, 'X'); }},
      {"another map", [](TileGrid& g) { g.setChar(8, 0, 0, 'X'); }},
  };
  for (const Step& step : steps) {
    step.apply(grid);
    for (const int map : {7, 8})
      for (const unsigned char c : {'X', 'Y', '0', '2', '?'})
        EXPECT_EQ(grid.count(map, c), Recount(grid, map, c))
            << step.what << ", map " << map << ", '" << c << "'";
  }
}

}  // namespace
}  // namespace tolvarin
