// A ride carries the player over water or holes that nothing else crosses, so its
// path must cross such a gap and each end of the path needs ground beside it to
// step on and off.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "rules/sim/rides_hazards.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

// Longer than the longest cycle of any ride (a sweep of 32 cells on Step25 is
// 1600 frames), so every cell of the path and every rest is seen.
constexpr int32_t kFramesWatched = 8000;

using Cell = std::pair<int, int>;  // x, y

struct Path {
  std::map<Cell, int> longestStay;  // frames, for every cell the ride stands on
  bool along_x = false;             // the ride moves along its row (else along its column)
};

Path Watch(const Game& game, int map, bool rideB) {
  Path path;
  Cell last{-1, -1};
  int stay = 0;
  for (int32_t frame = 0; frame < kFramesWatched; ++frame) {
    const TilePos p = rideB ? RideBPos(game, frame, static_cast<int16_t>(map))
                            : RideAPos(game, frame, static_cast<int16_t>(map));
    const Cell cell{static_cast<int>(p.X), static_cast<int>(p.Y)};
    stay = cell == last ? stay + 1 : 1;
    last = cell;
    int& longest = path.longestStay[cell];
    longest = std::max(longest, stay);
  }
  const int y0 = path.longestStay.begin()->first.second;
  path.along_x = std::all_of(path.longestStay.begin(), path.longestStay.end(),
                             [y0](const auto& entry) { return entry.first.second == y0; });
  return path;
}

int Along(const Path& path, const Cell& cell) {
  return path.along_x ? cell.first : cell.second;
}

// Where the player gets on or off at one end: the last cell of the path, and the
// one before it when the ride rests there longer (some paths step one cell past
// their resting place before they turn back).
std::vector<Cell> EndCells(const Path& path, bool high) {
  auto pick = [&](const auto& a, const auto& b) { return Along(path, a.first) < Along(path, b.first); };
  const Cell end = high ? std::max_element(path.longestStay.begin(), path.longestStay.end(), pick)->first
                        : std::min_element(path.longestStay.begin(), path.longestStay.end(), pick)->first;
  std::vector<Cell> cells{end};
  Cell inward = end;
  (path.along_x ? inward.first : inward.second) += high ? -1 : 1;
  const auto found = path.longestStay.find(inward);
  if (found != path.longestStay.end() && found->second > path.longestStay.at(end)) cells.push_back(inward);
  return cells;
}

bool HasLanding(const WorldView& world, int map, const Path& path, const std::vector<Cell>& ends) {
  static constexpr int kDx[] = {-1, 0, 1, 0}, kDy[] = {0, -1, 0, 1};
  for (const Cell& end : ends) {
    for (int d = 0; d < 4; ++d) {
      const Cell next{end.first + kDx[d], end.second + kDy[d]};
      if (!TileGrid::inside(next.first, next.second) || path.longestStay.count(next)) continue;
      const std::string_view text = world.tiles.text(map, next.second, next.first);
      if (IsWalkable(text) && !IsGap(text)) return true;
    }
  }
  return false;
}

std::string At(const Cell& cell) {
  return Say("(", cell.first, ", ", cell.second, ")");
}

void CheckRide(const WorldView& world, int map, bool rideB, Problems& out) {
  const std::string name = rideB ? "ride B" : "ride A";
  const Path path = Watch(world.game, map, rideB);
  for (const auto& [cell, stay] : path.longestStay)
    if (!TileGrid::inside(cell.first, cell.second)) return;  // never on this map's cells

  const std::vector<Cell> low = EndCells(path, false), high = EndCells(path, true);
  const int from = Along(path, low.front()), to = Along(path, high.front());
  const bool crossesGap =
      std::any_of(path.longestStay.begin(), path.longestStay.end(), [&](const auto& entry) {
        const int along = Along(path, entry.first);
        return along > from && along < to &&
               IsGap(world.tiles.text(map, entry.first.second, entry.first.first));
      });
  if (!crossesGap)
    out.push_back({map, low.front().first, low.front().second,
                   Say(name, "'s path ", At(low.front()), " to ", At(high.front()),
                       " crosses no water, current or hole")});
  for (const std::vector<Cell>* ends : {&low, &high})
    if (!HasLanding(world, map, path, *ends))
      out.push_back({map, ends->front().first, ends->front().second,
                     Say(name, "'s end has no walkable landing beside it")});
}

}  // namespace

void CheckRides(const WorldView& world, int map, Problems& out) {
  const auto m = static_cast<int16_t>(map);
  if (RideAPos(world.game, 0, m).X >= 0) CheckRide(world, map, false, out);
  if (RideBPos(world.game, 0, m).X >= 0) CheckRide(world, map, true, out);
}

}  // namespace tolvarin::worldcheck
