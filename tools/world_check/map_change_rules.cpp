// Every way off a map must put the player on a cell they can stand on: across an
// edge (one cell in on the neighbour), through a warp door, down or up stairs and
// down a hole (the same column and row on the map below).
#include <string>

#include "rules/player/fall_table.h"
#include "rules/player/stairs_table.h"
#include "rules/player/warps.h"
#include "rules/world/map_edges.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

struct EdgeSide {
  Edge edge;
  const char* name;
};

// The cells of an edge, and where the crossing puts the player. The column test
// comes first, so the corners belong to the left and right edges.
struct EdgeCell {
  int x, y;      // on the edge
  int toX, toY;  // the landing on the neighbour
};

std::vector<EdgeCell> CellsOf(Edge edge) {
  std::vector<EdgeCell> cells;
  switch (edge) {
    case Edge::Right:
      for (int y = 0; y < kRows; ++y) cells.push_back({kCols - 1, y, 1, y});
      break;
    case Edge::Left:
      for (int y = 0; y < kRows; ++y) cells.push_back({0, y, kCols - 2, y});
      break;
    case Edge::Top:
      for (int x = 1; x < kCols - 1; ++x) cells.push_back({x, 0, x, kRows - 2});
      break;
    case Edge::Bottom:
      for (int x = 1; x < kCols - 1; ++x) cells.push_back({x, kRows - 1, x, 1});
      break;
  }
  return cells;
}

std::string Blocked(int to, const TileGrid& tiles, int x, int y) {
  return Say("map ", to, ", where the landing holds ", CellName(tiles.text(to, y, x)), ", which is solid");
}

void CheckLanding(const WorldView& world, int map, int x, int y, int to, const std::string& way,
                  Problems& out) {
  if (to < 0 || !TileGrid::validMap(to) || !world.loaded[to]) return;
  if (IsWalkable(world.tiles.text(to, y, x))) return;
  out.push_back({map, x, y, Say(way, " to ", Blocked(to, world.tiles, x, y))});
}

}  // namespace

void CheckEdges(const WorldView& world, int map, Problems& out) {
  static constexpr EdgeSide kSides[] = {
      {Edge::Left, "left"}, {Edge::Top, "top"}, {Edge::Right, "right"}, {Edge::Bottom, "bottom"}};
  for (const EdgeSide& side : kSides) {
    const int to = EdgeLinkFor(side.edge, map).map;
    if (to == map || !world.loaded[to]) continue;  // an edge that leads nowhere
    for (const EdgeCell& cell : CellsOf(side.edge)) {
      if (!IsWalkable(world.tiles.text(map, cell.y, cell.x))) continue;
      const std::string_view landing = world.tiles.text(to, cell.toY, cell.toX);
      if (IsWalkable(landing)) continue;
      out.push_back({map, cell.x, cell.y,
                     Say("the ", side.name, " edge leads to map ", to, ", where the landing (", cell.toX,
                         ", ", cell.toY, ") holds ", CellName(landing), ", which is solid")});
    }
  }
}

void CheckMapChanges(const WorldView& world, int map, Problems& out) {
  const TileGrid& tiles = world.tiles;
  const int door = WarpDestination(map);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kCols; ++x) {
      const std::string_view cell = tiles.text(map, y, x);
      if (IsCell(cell, ' ')) {
        CheckLanding(world, map, x, y, door, "the warp door leads", out);
      } else if (IsCell(cell, '>') || IsCell(cell, '<')) {
        CheckLanding(world, map, x, y, StairsDestination(cell[0], map),
                     Say("the stairs \"", cell[0], "\" lead"), out);
      } else if (!cell.empty() && WholeIn(Holes, cell)) {
        CheckLanding(world, map, x, y, FallDestination(tiles, map, x, y), "the hole drops", out);
      }
    }
  }
}

}  // namespace tolvarin::worldcheck
