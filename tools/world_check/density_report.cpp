// The density figures as lines, and the limits the strict maps keep.
#include <cstdio>
#include <string>

#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

constexpr int kMapCells = kRows * kCols;

// A whole of 0 gives 0.0 % instead of a division by zero; 1 of 3 gives 33.3 %.
std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
  return text;
}

// Turns block indices into inclusive cell ranges: with blocks of 40 x 30 cells, column 1, row 2
// covers cells (40-79, 60-89).
std::string BlockName(const EmptyBlock& b) {
  const int x0 = b.column * kBlockCols, y0 = b.row * kBlockRows;
  return Say("block (", b.column, ", ", b.row, "), cells (", x0, "-", x0 + kBlockCols - 1, ", ", y0, "-",
             y0 + kBlockRows - 1, ")");
}

}  // namespace

// The commonest tile's share is taken of the whole map, while empty blocks are found only among
// the counted ones.
std::vector<std::string> FormatDensity(const MapDensity& d) {
  std::vector<std::string> lines{Say(
      "map ", d.map, ": ", d.countedBlocks, " counted blocks, ", d.emptyBlocks.size(), " empty; commonest ",
      CellName(std::string(1, d.commonest)), " ", Percent(d.commonestCells, kMapCells))};
  for (const EmptyBlock& b : d.emptyBlocks) lines.push_back(Say("map ", d.map, ": empty ", BlockName(b)));
  return lines;
}

// A map may reach either limit but not pass it. The position is -1, -1 because the problem belongs
// to no single cell.
void CheckDensity(const MapDensity& d, Problems& out) {
  if (static_cast<int>(d.emptyBlocks.size()) > kMaxEmptyBlocksPerMap) {
    std::string where;
    for (const EmptyBlock& b : d.emptyBlocks) where += Say(where.empty() ? "" : "; ", BlockName(b));
    out.push_back({d.map, -1, -1,
                   Say(d.emptyBlocks.size(), " of its ", d.countedBlocks,
                       " counted blocks hold nothing (at most ", kMaxEmptyBlocksPerMap, "): ", where)});
  }
  // Compared in whole numbers, so the rounding in Percent cannot decide it: 50.04 % would break a
  // limit of 50 although the message shows 50.0 %.
  if (d.commonestCells * 100 > kMaxOneTilePercent * kMapCells)
    out.push_back(
        {d.map, -1, -1,
         Say(Percent(d.commonestCells, kMapCells), " of the map is ", CellName(std::string(1, d.commonest)),
             " (at most ", kMaxOneTilePercent, " % of one tile)")});
}

// Pools the blocks instead of averaging the maps' percentages: 1 empty of 2 and 1 of 18 make 2 of
// 20, or 10 %. With no maps both sides are 0 and nothing is reported.
void CheckOverallDensity(const std::vector<MapDensity>& maps, Problems& out) {
  int counted = 0, empty = 0;
  for (const MapDensity& d : maps) {
    counted += d.countedBlocks;
    empty += static_cast<int>(d.emptyBlocks.size());
  }
  if (empty * 100 > kMaxEmptyBlocksPercent * counted)
    out.push_back({-1, -1, -1,
                   Say(empty, " of the ", counted, " counted blocks of the strict maps hold nothing (",
                       Percent(empty, counted), "; at most ", kMaxEmptyBlocksPercent, " %)")});
}

}  // namespace tolvarin::worldcheck
