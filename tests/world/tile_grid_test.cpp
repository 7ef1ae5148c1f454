// The per-map character counts must agree with the cells after any mix of changes,
// or the timed rules would skip a map that holds their cells.
#include "state/tile_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The loader's bulk write: kept cells hold on to anything (a long text, an empty
// cell), given texts replace what was there (a one-character text makes a single
// cell), and every other cell, long before or not, becomes its character.
TEST(TileGrid, BulkWriteKeepsListedCellsAndReplacesTheRest) {
  TileGrid grid;
  const auto at = [](int map, int y, int x) { return static_cast<uint32_t>((map * kRows + y) * kCols + x); };
  grid.set(2, 0, 1, "2A");           // kept
  grid.set(2, 0, 2, "");             // kept
  grid.set(2, 0, 3, "?Old sign@");   // given a new text
  grid.set(2, 0, 4, "?Gone sign@");  // becomes its character
  grid.set(2, 0, 5, "2B");           // given a one-character text
  grid.set(3, 5, 5, "!Key@");        // another map, becomes its character
  std::vector<unsigned char> chars(static_cast<std::size_t>(kMapCount) * kRows * kCols + 16, '4');
  const std::vector<uint32_t> kept = {at(2, 0, 1), at(2, 0, 2), at(3, 89, 119)};
  const std::vector<TileGrid::CellText> texts = {
      {at(2, 0, 3), "?A new sign, long enough not to fit a short string@"},
      {at(2, 0, 5), "?"},
      {at(2, 0, 6), "!Key@"},
      {at(104, 89, 119), "?Last cell@"}};
  grid.replaceAll(chars, kept, texts);

  EXPECT_EQ(grid.text(2, 0, 0), "4");
  EXPECT_EQ(grid.text(2, 0, 1), "2A");
  EXPECT_TRUE(grid.isEmpty(2, 0, 2));
  EXPECT_EQ(grid.text(2, 0, 3), "?A new sign, long enough not to fit a short string@");
  EXPECT_EQ(grid.text(2, 0, 4), "4");
  EXPECT_EQ(grid.text(2, 0, 5), "?");
  EXPECT_TRUE(grid.isSingle(2, 0, 5));
  EXPECT_EQ(grid.text(2, 0, 6), "!Key@");
  EXPECT_EQ(grid.text(3, 5, 5), "4");
  EXPECT_TRUE(grid.isEmpty(3, 89, 119));  // never written, and kept
  EXPECT_EQ(grid.text(104, 89, 119), "?Last cell@");
  EXPECT_EQ(grid.longCells(2).size(), 4u);  // "2A", the empty cell, both new texts
  EXPECT_EQ(grid.longCells(3).size(), 1u);
  for (const unsigned char c : {'4', '?', '!', '2'}) EXPECT_EQ(grid.count(2, c), Recount(grid, 2, c)) << c;

  // Once no cell is empty, a write finds the cells that stop being long by the list.
  // Each write hands back the grid's old characters, so the buffer is filled again.
  std::fill(chars.begin(), chars.end(), '4');
  grid.replaceAll(chars, {}, {{at(2, 0, 3), "?Again@"}, {at(2, 0, 7), "?New@"}});
  std::fill(chars.begin(), chars.end(), '4');
  grid.replaceAll(chars, {}, {{at(2, 0, 7), "?Newer@"}});
  EXPECT_EQ(grid.text(2, 0, 1), "4");
  EXPECT_EQ(grid.text(2, 0, 2), "4");
  EXPECT_TRUE(grid.isSingle(2, 0, 3));
  EXPECT_EQ(grid.text(2, 0, 7), "?Newer@");
  EXPECT_EQ(grid.longCells(2).size(), 1u);
  EXPECT_EQ(grid.longCells(104).size(), 0u);
  EXPECT_EQ(grid.count(2, '4'), kRows * kCols - 1);
}

}  // namespace
}  // namespace tolvarin
