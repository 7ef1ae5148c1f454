// The per-map character counts must agree with the cells after any mix of changes,
// or the timed rules would skip a map that holds their cells.
#include "state/tile_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The long texts live in a side list per map, kept in cell order: texts set out of
// order, replaced, emptied or written over by a run that spans rows must all read back.
TEST(TileGrid, LongTextsFollowEveryKindOfChange) {
  TileGrid grid;
  const std::string plain(static_cast<std::size_t>(kRows) * kCols, '.');  // the whole map in one run
  grid.setChars(4, 0, 0, reinterpret_cast<const unsigned char*>(plain.data()), kRows * kCols);
  grid.set(4, 2, 7, "?Third@");
  grid.set(4, 0, 3, "?First@");
  grid.set(4, 1, 119, "2A");
  grid.set(4, 0, 3, "!Replaced@");
  grid.set(5, 0, 3, "?Other map@");
  grid.set(4, 3, 0, "");
  EXPECT_EQ(grid.text(4, 0, 3), "!Replaced@");
  EXPECT_EQ(grid.text(4, 1, 119), "2A");
  EXPECT_EQ(grid.text(4, 2, 7), "?Third@");
  EXPECT_EQ(grid.text(5, 0, 3), "?Other map@");
  EXPECT_TRUE(grid.isEmpty(4, 3, 0));

  // From row 1, column 100 on into row 2: the "2A" goes, the sign at row 2, column 7 stays.
  const std::string run(27, '4');
  grid.setChars(4, 1, 100, reinterpret_cast<const unsigned char*>(run.data()), 27);
  EXPECT_EQ(grid.text(4, 1, 119), "4");
  EXPECT_EQ(grid.text(4, 2, 6), "4");
  EXPECT_EQ(grid.text(4, 2, 7), "?Third@");

  grid.setChar(4, 0, 3, '.');
  const std::vector<TileGrid::LongCell> cells = grid.longCells(4);
  ASSERT_EQ(cells.size(), 2u);  // the sign left, then the empty cell
  EXPECT_EQ(cells[0].text, "?Third@");
  EXPECT_EQ(cells[1].y, 3);
  EXPECT_EQ(cells[1].text, "");
  EXPECT_EQ(grid.text(5, 0, 3), "?Other map@");
}

}  // namespace
}  // namespace tolvarin
