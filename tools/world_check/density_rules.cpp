// Something on every screen, and no map of one tile: the player sees a block of
// 40 x 30 cells at a time, and a block they can walk through with nothing in it
// reads as filler.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rules/sim/rides_hazards.h"
#include "rules/world/creature_placement.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

// Longer than any ride's or hazard's cycle (see ride_rules.cpp).
constexpr int32_t kFramesWatched = 8000;

// Cells that are something to do or to mind: signs, pickups, doors and gates,
// stairs, holes, switches and their cells, teleporters, fire, pushers, currents,
// crumbling floor, stepping tiles, the gear taker, event and explosive cells.
bool IsPointOfInterest(std::string_view text) {
  if (text.empty()) return false;
  const auto c = static_cast<unsigned char>(text[0]);
  if (c >= 18 && c <= 20) return true;                            // gear taker, event cell, explosive
  if ((c >= 23 && c <= 25) || (c >= 27 && c <= 31)) return true;  // stepping tiles, pushers
  static constexpr std::string_view kCells = "?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-";
  return kCells.find(static_cast<char>(c)) != std::string_view::npos;
}

// What the art tool draws as built: walls, doors and gates, switch cells, planks
// (bridges, jetties), logs and rubble.
bool IsBuilt(std::string_view text) {
  if (text.size() != 1) return false;
  const char c = text[0];
  if ((c >= 'A' && c <= 'N') || (c >= 'a' && c <= 'n')) return true;
  static constexpr std::string_view kBuilt = "=,8+-()*/OPQRST";
  return kBuilt.find(c) != std::string_view::npos;
}

using CellMarks = std::vector<bool>;  // kRows * kCols, row by row

std::size_t At(int x, int y) {
  return static_cast<std::size_t>(y) * kCols + static_cast<std::size_t>(x);
}

void MarkCell(CellMarks& marks, float x, float y) {
  const int cx = static_cast<int>(x), cy = static_cast<int>(y);
  if (TileGrid::inside(cx, cy)) marks[At(cx, cy)] = true;
}

// Every cell a ride or hazard of the map stands on at some frame.
void MarkMovers(Game& game, int map, CellMarks& marks) {
  const auto m = static_cast<int16_t>(map);
  for (int32_t frame = 0; frame < kFramesWatched; ++frame) {
    const TilePos a = RideAPos(game, frame, m), b = RideBPos(game, frame, m);
    MarkCell(marks, a.X, a.Y);
    MarkCell(marks, b.X, b.Y);
  }
  // The hazards that wait for the player set off when the player stands in their
  // column: watch once from nowhere, then once from each column a hazard rests in.
  game.CurMap = m;
  std::vector<float> columns{-1.0f};
  for (std::size_t pass = 0; pass < columns.size(); ++pass) {
    game.Player.X = columns[pass];
    game.EventState.TriggerStep = 0;
    for (int32_t frame = 0; frame < kFramesWatched; ++frame) {
      game.FrameCount = frame;
      MoveHazards(game);
      for (const TilePos& h : game.Hazards) {
        MarkCell(marks, h.X, h.Y);
        if (pass == 0 && frame == 0 && h.X >= 0 &&
            std::find(columns.begin(), columns.end(), h.X) == columns.end())
          columns.push_back(h.X);
      }
    }
  }
}

// Each cell's cluster of joined built cells (-1 when the cell is not built).
std::vector<int> BuiltClusters(const WorldView& world, int map) {
  std::vector<int> cluster(static_cast<std::size_t>(kRows) * kCols, -1);
  int next = 0;
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kCols; ++x) {
      if (cluster[At(x, y)] >= 0 || !IsBuilt(world.tiles.text(map, y, x))) continue;
      cluster[At(x, y)] = next;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        static constexpr int kDx[] = {-1, 0, 1, 0}, kDy[] = {0, -1, 0, 1};
        for (int d = 0; d < 4; ++d) {
          const int nx = cx + kDx[d], ny = cy + kDy[d];
          if (!TileGrid::inside(nx, ny) || cluster[At(nx, ny)] >= 0 ||
              !IsBuilt(world.tiles.text(map, ny, nx)))
            continue;
          cluster[At(nx, ny)] = next;
          stack.push_back({nx, ny});
        }
      }
      ++next;
    }
  }
  return cluster;
}

bool HoldsLandmark(const std::vector<int>& cluster, int x0, int y0) {
  std::vector<int> cellsOf;  // cells of each cluster inside the block
  for (int y = y0; y < y0 + kBlockRows; ++y) {
    for (int x = x0; x < x0 + kBlockCols; ++x) {
      const int c = cluster[At(x, y)];
      if (c < 0) continue;
      if (static_cast<std::size_t>(c) >= cellsOf.size()) cellsOf.resize(static_cast<std::size_t>(c) + 1, 0);
      if (++cellsOf[static_cast<std::size_t>(c)] >= kLandmarkCells) return true;
    }
  }
  return false;
}

}  // namespace

MapDensity MeasureDensity(const WorldView& world, int map) {
  MapDensity density;
  density.map = map;
  CellMarks interest(static_cast<std::size_t>(kRows) * kCols, false);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      if (IsPointOfInterest(world.tiles.text(map, y, x))) interest[At(x, y)] = true;
  for (const CreatureStart& c : CreatureTable())
    if (c.map == map) MarkCell(interest, c.x, c.y);
  MarkMovers(world.game, map, interest);
  const std::vector<int> cluster = BuiltClusters(world, map);

  std::array<int, 256> kinds{};
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) {
      const std::string_view text = world.tiles.text(map, y, x);
      ++kinds[text.empty() ? 0 : static_cast<unsigned char>(text[0])];
    }
  const auto commonest = std::max_element(kinds.begin(), kinds.end());
  density.commonest = static_cast<char>(commonest - kinds.begin());
  density.commonestCells = *commonest;

  for (int row = 0; row < kRows / kBlockRows; ++row) {
    for (int column = 0; column < kCols / kBlockCols; ++column) {
      const int x0 = column * kBlockCols, y0 = row * kBlockRows;
      int walkable = 0;
      bool interesting = false;
      for (int y = y0; y < y0 + kBlockRows; ++y)
        for (int x = x0; x < x0 + kBlockCols; ++x) {
          walkable += IsWalkable(world.tiles.text(map, y, x)) ? 1 : 0;
          interesting = interesting || interest[At(x, y)];
        }
      if (walkable * 100 < kCountedWalkablePercent * kBlockCols * kBlockRows) continue;
      ++density.countedBlocks;
      if (!interesting && !HoldsLandmark(cluster, x0, y0)) density.emptyBlocks.push_back({column, row});
    }
  }
  return density;
}

}  // namespace tolvarin::worldcheck
