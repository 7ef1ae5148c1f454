#pragma once
// The world checker: reads a data folder as the game does and reports every rule a
// map maker can break that a program can test: files the loader refuses, edges and
// map changes that land in a wall, rides without a gap or a landing, creatures
// standing on cells that block them, the shrine's cells, signs that do not fit the
// banner or speak of numbers, and (on the strict maps) screens with nothing on them,
// maps of one tile, maps too full to walk, hole fields without a shape and shapes
// stamped over and over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/world_check/design_exceptions.h"

namespace tolvarin::worldcheck {

// One broken rule. x and y are -1 where the fault has no cell (a whole file, a column);
// map is -1 for a fault of the whole world.
struct Problem {
  int map = -1;
  int x = -1;
  int y = -1;
  std::string what;
};

// "map N (X, Y): what is wrong".
std::string FormatProblem(const Problem& problem);

// The maps whose rules are checked, both ends included.
struct MapRange {
  int first = 0;
  int last = 104;
  bool contains(int map) const { return map >= first && map <= last; }
};

// "FIRST-LAST" (or a single map number) within 0..104; nothing for anything else.
std::optional<MapRange> ParseMapRange(std::string_view text);

// A map is seen in blocks of one screen each, 3 across and 3 down.
inline constexpr int kBlockCols = 40;
inline constexpr int kBlockRows = 30;
// A block counts when at least this share of its cells can be walked on.
inline constexpr int kCountedWalkablePercent = 15;
// The limits on the strict maps.
inline constexpr int kMaxEmptyBlocksPerMap = 1;
inline constexpr int kMaxEmptyBlocksPercent = 5;
inline constexpr int kMaxOneTilePercent = 70;
inline constexpr int kMinWalkablePercent = 20;
inline constexpr int kMaxHoleField = 120;  // joined hole cells
// A stamp: the same window of this many cells a side, with at least this many kinds
// of cell in it, standing more than this many times apart.
inline constexpr int kStampSide = 9;
inline constexpr int kStampMinKinds = 3;
inline constexpr int kMaxStampCopies = 3;

struct EmptyBlock {
  int column = 0;  // 0..2, left to right
  int row = 0;     // 0..2, top to bottom
};

struct CellPos {
  int x = 0;
  int y = 0;
};

struct HoleField {
  int cells = 0;
  CellPos first;  // its first cell in reading order
};

// One shape that stands too often: the first cells of its copies that do not
// overlap, in reading order.
struct Stamp {
  std::vector<CellPos> copies;
};

// How full a map is: its counted blocks, the empty ones among them, its commonest
// tile kind, how much of it can be walked, its largest field of holes and its stamps.
struct MapDensity {
  int map = -1;
  int countedBlocks = 0;
  std::vector<EmptyBlock> emptyBlocks;
  char commonest = 0;
  int commonestCells = 0;  // of kRows * kCols
  int walkableCells = 0;   // raft water included
  HoleField largestHoleField;
  std::vector<HoleField> wideHoleFields;  // every field past kMaxHoleField
  std::vector<Stamp> stamps;
};

// "map N: 7 counted blocks, 1 empty; commonest "4" 58.2 %", one line for each empty
// block with its cell range, then "map N: walkable 23.4 %, largest hole field 57,
// 0 stamps" and one line for each stamp with where its copies stand.
std::vector<std::string> FormatDensity(const MapDensity& density);

// All the maps of a report in one line: "all: 9 of 645 counted blocks empty (1.4 %);
// 2 maps under 20 % walkable; 0 maps with a hole field over 120; 1 map with stamps
// (3 stamps)".
std::string FormatDensitySummary(const std::vector<MapDensity>& maps);

struct CheckReport {
  // False when a map file could not be opened or read: the rules were not checked.
  bool readable = true;
  std::vector<Problem> problems;    // in the order of the maps, then of the rules
  std::vector<MapDensity> density;  // every readable map of the range
};

// The density, filler and shape rules hold on the strict maps only (those of any of
// the ranges), but for the maps the exceptions name; for the others they are
// reported in the density figures.
CheckReport CheckWorld(const std::string& dataDir, MapRange range = {},
                       const std::vector<MapRange>& strict = {},
                       const DesignExceptions& exceptions = ShippedExceptions());

}  // namespace tolvarin::worldcheck
