// Something on every screen, and no map of one tile: the player sees a block of
// 40 x 30 cells at a time, and a block they can walk through with nothing in it
// to touch or meet reads as filler (a wall or a fence alone is scenery).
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
      if (!interesting) density.emptyBlocks.push_back({column, row});
    }
  }
  MeasureRoom(world, map, density);
  density.stamps = FindStamps(world, map);
  return density;
}

}  // namespace tolvarin::worldcheck
