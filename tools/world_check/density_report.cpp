// The density figures as lines, and the limits the strict maps keep.
#include <cstdio>
#include <string>

#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

// Turns the figures measured for each map into report lines, and into problems where a figure
// breaks a limit. FormatDensity and FormatDensitySummary only describe, while CheckDensity and
// CheckOverallDensity append to the caller's problem list and leave what it already holds. The
// limits are compared in whole numbers, part * 100 against limit * whole, so the rounding in the
// printed percentages never decides a result.
constexpr int kMapCells = kRows * kCols;

// Rounds to the nearest tenth; a whole of 0 gives 0.0 % instead of a division by zero.
std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
  return text;
}

// Rounded down, so that a share under a limit never shows as the limit.
std::string PercentDown(int part, int whole) {
  // Multiplying before the integer division keeps the tenths: 1999 of 10000 gives 199, shown as
  // 19.9 %, where Percent would show 20.0 %.
  const long tenths = whole > 0 ? 1000L * part / whole : 0;
  return Say(tenths / 10, ".", tenths % 10, " %");
}

std::string BlockName(const EmptyBlock& b) {
  // Block numbers become cell ranges with both ends included, hence the - 1 below: with blocks of
  // 40 x 30 cells, block (1, 2) covers 40-79, 60-89.
  const int x0 = b.column * kBlockCols, y0 = b.row * kBlockRows;
  return Say("block (", b.column, ", ", b.row, "), cells (", x0, "-", x0 + kBlockCols - 1, ", ", y0, "-",
             y0 + kBlockRows - 1, ")");
}

std::string At(const CellPos& c) {
  return Say("(", c.x, ", ", c.y, ")");
}

std::string Copies(const Stamp& s) {
  std::string where;
  // The separator depends on the text built so far, so the first position gets none.
  for (const CellPos& c : s.copies) where += Say(where.empty() ? "" : ", ", At(c));
  return where;
}

}  // namespace

// The order is fixed: the block counts, one line for each empty block, the walkable share with the
// hole field and stamp count, then one line for each stamp.
std::vector<std::string> FormatDensity(const MapDensity& d) {
  std::vector<std::string> lines{Say(
      "map ", d.map, ": ", d.countedBlocks, " counted blocks, ", d.emptyBlocks.size(), " empty; commonest ",
      CellName(std::string(1, d.commonest)), " ", Percent(d.commonestCells, kMapCells))};
  for (const EmptyBlock& b : d.emptyBlocks) lines.push_back(Say("map ", d.map, ": empty ", BlockName(b)));
  lines.push_back(Say("map ", d.map, ": walkable ", PercentDown(d.walkableCells, kMapCells),
                      ", largest hole field ", d.largestHoleField.cells, ", ", d.stamps.size(),
                      d.stamps.size() == 1 ? " stamp" : " stamps"));
  for (const Stamp& s : d.stamps) lines.push_back(Say("map ", d.map, ": stamp at ", Copies(s)));
  return lines;
}

std::string FormatDensitySummary(const std::vector<MapDensity>& maps) {
  int counted = 0, empty = 0, thin = 0, holed = 0, stamped = 0;
  std::size_t stamps = 0;
  for (const MapDensity& d : maps) {
    counted += d.countedBlocks;
    empty += static_cast<int>(d.emptyBlocks.size());
    // Design exceptions play no part in this summary, so a map that CheckDensity lets pass as thin
    // is still counted here. A map exactly at the minimum is not thin.
    thin += d.walkableCells * 100 < kMinWalkablePercent * kMapCells ? 1 : 0;
    // Counts maps, not fields: a map with three wide hole fields adds 1.
    holed += d.wideHoleFields.empty() ? 0 : 1;
    stamped += d.stamps.empty() ? 0 : 1;
    stamps += d.stamps.size();
  }
  auto mapsOf = [](int n) { return Say(n, n == 1 ? " map" : " maps"); };
  return Say("all: ", empty, " of ", counted, " counted blocks empty (", Percent(empty, counted), "); ",
             mapsOf(thin), " under ", kMinWalkablePercent, " % walkable; ", mapsOf(holed),
             " with a hole field over ", kMaxHoleField, "; ", mapsOf(stamped), " with stamps (", stamps,
             stamps == 1 ? " stamp)" : " stamps)");
}

// A problem about the map as a whole carries -1, -1 as its cell; hole fields and stamps give their
// first cell. The empty block and commonest tile limits have no exceptions.
void CheckDensity(const MapDensity& d, const DesignExceptions& exceptions, Problems& out) {
  if (static_cast<int>(d.emptyBlocks.size()) > kMaxEmptyBlocksPerMap) {
    std::string where;
    for (const EmptyBlock& b : d.emptyBlocks) where += Say(where.empty() ? "" : "; ", BlockName(b));
    out.push_back({d.map, -1, -1,
                   Say(d.emptyBlocks.size(), " of its ", d.countedBlocks,
                       " counted blocks hold nothing (at most ", kMaxEmptyBlocksPerMap, "): ", where)});
  }
  if (d.commonestCells * 100 > kMaxOneTilePercent * kMapCells)
    out.push_back(
        {d.map, -1, -1,
         Say(Percent(d.commonestCells, kMapCells), " of the map is ", CellName(std::string(1, d.commonest)),
             " (at most ", kMaxOneTilePercent, " % of one tile)")});
  if (d.walkableCells * 100 < kMinWalkablePercent * kMapCells && !ExceptionFor(exceptions.thinMaps, d.map))
    out.push_back({d.map, -1, -1,
                   Say("only ", PercentDown(d.walkableCells, kMapCells),
                       " of the map can be walked on, water the Raft crosses included (at least ",
                       kMinWalkablePercent, " %)")});
  // An exception covers the whole map, so it silences every wide hole field there, not just one.
  if (!ExceptionFor(exceptions.holeFields, d.map))
    for (const HoleField& f : d.wideHoleFields)
      out.push_back({d.map, f.first.x, f.first.y,
                     Say("a field of ", f.cells, " joined hole cells starts here (at most ", kMaxHoleField,
                         "): give it a shape, with bridges and ledges")});
  if (!ExceptionFor(exceptions.stampRows, d.map))
    for (const Stamp& s : d.stamps)
      out.push_back({d.map, s.copies.front().x, s.copies.front().y,
                     Say("the same ", kStampSide, " x ", kStampSide, " shape stands ", s.copies.size(),
                         " times (at most ", kMaxStampCopies, "), its first cells at ", Copies(s))});
}

void CheckOverallDensity(const std::vector<MapDensity>& maps, const DesignExceptions& exceptions,
                         Problems& out) {
  int counted = 0, empty = 0;
  // Blocks are pooled before the share is taken, so maps with more counted blocks weigh more: 1
  // empty of 2 and 0 of 8 make 10 %, not the 25 % average.
  for (const MapDensity& d : maps) {
    counted += d.countedBlocks;
    empty += static_cast<int>(d.emptyBlocks.size());
  }
  // With no counted blocks both sides are 0 and nothing is reported.
  if (empty * 100 > kMaxEmptyBlocksPercent * counted)
    out.push_back({-1, -1, -1,
                   Say(empty, " of the ", counted, " counted blocks of the strict maps hold nothing (",
                       Percent(empty, counted), "; at most ", kMaxEmptyBlocksPercent, " %)")});
  // Counts the entries in the exception list, whether or not those maps are thin.
  if (static_cast<int>(exceptions.thinMaps.size()) > kMaxThinMaps)
    out.push_back({-1, -1, -1,
                   Say(exceptions.thinMaps.size(), " maps are excepted from the walkable share (at most ",
                       kMaxThinMaps, ")")});
}

}  // namespace tolvarin::worldcheck
