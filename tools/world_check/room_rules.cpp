// Room to walk and holes with a shape: how much of a map a player can walk on (the
// water the Raft crosses included), and the fields of joined holes, which read as
// stripes and rings once they grow past a chasm's size.
#include <vector>

#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

bool IsHole(std::string_view text) {
  return text.size() == 1 && Holes.contains(text[0]);
}

// A cell a player can be on: walkable, or water the Raft crosses.
bool IsRoomToWalk(std::string_view text) {
  return IsWalkable(text) || (!text.empty() && RaftWater.contains(text[0]));
}

}  // namespace

void MeasureRoom(const WorldView& world, int map, MapDensity& density) {
  std::vector<bool> seen(static_cast<std::size_t>(kRows) * kCols, false);
  auto at = [](int x, int y) { return static_cast<std::size_t>(y) * kCols + static_cast<std::size_t>(x); };
  std::vector<CellPos> stack;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kCols; ++x) {
      const std::string_view text = world.tiles.text(map, y, x);
      density.walkableCells += IsRoomToWalk(text) ? 1 : 0;
      if (seen[at(x, y)] || !IsHole(text)) continue;
      HoleField field{0, {x, y}};
      seen[at(x, y)] = true;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const CellPos c = stack.back();
        stack.pop_back();
        ++field.cells;
        static constexpr int kDx[] = {-1, 0, 1, 0}, kDy[] = {0, -1, 0, 1};
        for (int d = 0; d < 4; ++d) {
          const int nx = c.x + kDx[d], ny = c.y + kDy[d];
          if (!TileGrid::inside(nx, ny) || seen[at(nx, ny)] || !IsHole(world.tiles.text(map, ny, nx)))
            continue;
          seen[at(nx, ny)] = true;
          stack.push_back({nx, ny});
        }
      }
      if (field.cells > density.largestHoleField.cells) density.largestHoleField = field;
      if (field.cells > kMaxHoleField) density.wideHoleFields.push_back(field);
    }
  }
}

}  // namespace tolvarin::worldcheck
