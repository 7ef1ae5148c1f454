#pragma once
// The way from the player's cell to a goal on the current map, by the game's own
// step rule and character sets, keeping clear of cells whose arrival does
// something (holes, fire, stairs, warps, teleporters, pushers, pickups, switches,
// crumbling floor) and going round the paths of hazards, rides and creatures.
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace tolvarin::route {

// Where one step in direction d from `from` ends by the step rule (a hole is
// jumped with "Jump Boots"), or nothing when the rule refuses it. Rides are left
// out: the planner never counts on one standing in the way.
std::optional<TilePos> StepTarget(const Game& game, TilePos from, Direction d);

// Whether arriving on a cell with this text does more than stand there.
bool HasArrivalEffect(std::string_view text);

// Per cell of the current map, what it adds to the cost of entering it: the
// cells a hazard or a ride passes over, and the cells creatures stand on now.
std::vector<int> DangerCosts(const Game& game);

// The directions that lead from the player to the goal, one per step; nothing when
// the goal cannot be reached. blocked holds steps (StepIndex) that the real game
// refused though the rule allowed them.
std::optional<std::vector<Direction>> FindPath(const Game& game, TilePos goal,
                                               const std::vector<int>& dangerCosts,
                                               const std::set<int>& blocked);

inline int CellIndex(const TilePos& p) {
  return static_cast<int>(p.Y) * kCols + static_cast<int>(p.X);
}

// One number for a step from a cell in a direction.
inline int StepIndex(int cell, Direction d) {
  return cell * 4 + static_cast<int>(d);
}

}  // namespace tolvarin::route
