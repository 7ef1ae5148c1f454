#pragma once
// The world checker: reads a data folder as the game does and reports every rule a
// map maker can break that a program can test: files the loader refuses, edges and
// map changes that land in a wall, rides without a gap or a landing, creatures
// standing on cells that block them, and the shrine's cells.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct CheckReport {
  // False when a map file could not be opened or read: the rules were not checked.
  bool readable = true;
  std::vector<Problem> problems;  // in the order of the maps, then of the rules
};

CheckReport CheckWorld(const std::string& dataDir, MapRange range = {});

}  // namespace tolvarin::worldcheck
