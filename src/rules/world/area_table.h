#pragma once
// The areas of the world: which maps form an area, the stem of their map files,
// the area's name for the banner, its music and the tile-set row it is drawn with.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tolvarin {

struct AreaRow {
  int firstMap;
  int lastMap;
  std::string_view stem;  // map file stem: stem + letter + ".tvm"
  int stemFirstMap;       // the map whose file letter is "A" (the "grier" stem spans two rows)
  std::string_view name;  // Latin-1: "N\xF8jabroq" holds one byte for the o with stroke
  std::string_view music;
  int16_t tileStyle;
};

// All rows, in map order; together they cover maps 0..104 without gaps.
std::span<const AreaRow> AreaTable();

// The row whose range holds the map, or nullptr when the map is outside 0..104.
const AreaRow* AreaFor(int map);

// The map's file name, "null3A.tvm" for map 0 to "sfgB.tvm" for map 104; the map must be in 0..104.
std::string MapFileName(int map);

}  // namespace tolvarin
