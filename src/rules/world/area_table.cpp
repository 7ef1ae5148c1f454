/*
 * Answers which area a map number belongs to and builds the name of its map file, all from one
 * constant table. AreaFor scans the rows for the range that holds the map, and MapFileName takes
 * the stem and the letter base from the row it finds.
 */
#include "rules/world/area_table.h"

#include <array>
#include <stdexcept>

namespace tolvarin {
namespace {

// Port Grier takes two rows because maps 16 and 17 use another tile style; both keep stemFirstMap
// 10 so the letters run on.
constexpr std::array<AreaRow, 15> kAreas{{
    {0, 1, "null3", 0, "Initializa Plains", "adventure.mid", 0},
    {2, 9, "jusk", 2, "Jusk Hills Zone", "heights.mid", 0},
    {10, 15, "grier", 10, "Port Grier", "blizz.mid", 1},
    {16, 17, "grier", 10, "Port Grier", "blizz.mid", 2},
    {18, 21, "walls", 18, "Wallway Mines", "tunnel.mid", 2},
    {22, 31, "noja", 22,
     "N\xF8"
     "jabroq Mountain",
     "snow.mid", 1},
    {32, 39, "hexa", 32, "Hexadiemme Lake", "icebeach.mid", 3},
    {40, 48, "coin", 40, "Coineque di Pyreth Swamp", "jungilis.mid", 0},
    {49, 63, "dbout", 49, "D'boutit Peaks", "boutit~1.mid", 1},
    {64, 70, "bun", 64, "Bundirec Grassland", "rockma~1.mid", 4},
    {71, 76, "hia", 71, "Hiacojira Town", "japja.mid", 3},
    {77, 82, "cont", 77, "Contraband Farms", "zerolith.mid", 0},
    {83, 94, "nic", 83, "Nickel Desert Island Towers", "crforest.mid", 4},
    {95, 102, "cave", 95, "Amazing Cavern", "basis.mid", 2},
    {103, 104, "sfg", 103, "SFlag Shrine", "adventure.mid", 0},
}};

}  // namespace

std::span<const AreaRow> AreaTable() {
  return kAreas;
}

const AreaRow* AreaFor(int map) {
  for (const AreaRow& row : kAreas)
    if (map >= row.firstMap && map <= row.lastMap) return &row;
  return nullptr;
}

std::string MapFileName(int map) {
  const AreaRow* row = AreaFor(map);
  if (row == nullptr) throw std::out_of_range("no map " + std::to_string(map));
  std::string name(row->stem);
  // Letters count from stemFirstMap, not firstMap: map 16 gives 'A' + 6, so "grierG.tvm".
  name.push_back(static_cast<char>('A' + (map - row->stemFirstMap)));
  name += ".tvm";
  return name;
}

}  // namespace tolvarin
