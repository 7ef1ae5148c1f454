/*
 * Searches the current map with Dijkstra's algorithm, where entering a cell costs one step plus
 * the danger priced onto it. DangerCosts fills that price table by running ride and hazard
 * positions over coming frames. FindPath reads the table, gets its moves from StepTarget and uses
 * HasArrivalEffect to bar cells from being passed through. The table is indexed by CellIndex, so
 * it must hold kRows * kCols entries and belong to the player's current map. Danger is a price and
 * not a wall: a costly cell is still entered when no cheaper way exists.
 */
#include "path_search.h"

#include <climits>
#include <queue>

#include "rules/player/movement.h"
#include "rules/sim/rides_hazards.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin::route {
namespace {

// Entering such a cell costs 1 + 40, so a detour wins as long as it is fewer than 40 steps longer.
constexpr int kHazardPathCost = 40;
constexpr int kRidePathCost = 40;
constexpr int kCreatureCost = 25;
// Long enough for the slowest ride and hazard cycles to come round.
constexpr int kSampledFrames = 4000;
// Run once more for each column a hazard was seen in, hence much shorter than the main sample.
constexpr int kTriggeredTripFrames = 400;

// The tile grid takes the row before the column, the reverse of how cells are written elsewhere.
std::string_view TextAt(const Game& game, const TilePos& p) {
  return game.Tiles.text(game.CurMap, static_cast<int>(p.Y), static_cast<int>(p.X));
}

bool OnEdge(const TilePos& p) {
  return p.X == 0 || p.Y == 0 || p.X == kCols - 1 || p.Y == kRows - 1;
}

bool Holds(const Game& game, const char* item) {
  for (const std::string& held : game.Items)
    if (held == item) return true;
  return false;
}

// Keeps the highest price instead of adding up: a creature (25) on a ride's path (40) leaves the
// cell at 40, however many frames mark it. Positions off the grid are dropped, since they have no
// entry in costs.
void Mark(std::vector<int>& costs, const TilePos& p, int cost) {
  if (!InsideGrid(p)) return;
  int& c = costs[CellIndex(p)];
  if (c < cost) c = cost;
}

}  // namespace

// The cell being left is tested against the exit set, the cell landed on against the entry set.
// With the boots a hole at (6, 5) carries a step right from (5, 5) on to (7, 5), and it is the
// text there that decides entry.
std::optional<TilePos> StepTarget(const Game& game, TilePos from, Direction d) {
  if (!InsideGrid(from) || WholeIn(ExitSet(d), TextAt(game, from))) return std::nullopt;
  TilePos to = StepPos(from, d);
  if (!InsideGrid(to)) return std::nullopt;
  std::string_view text = TextAt(game, to);
  if (WholeIn(Holes, text) && Holds(game, "Jump Boots")) {
    to = StepPos(to, d);
    if (!InsideGrid(to)) return std::nullopt;
    text = TextAt(game, to);
  }
  // Entry is judged by the first character alone, while the exit test above takes the whole text.
  // A match in the entry set refuses the step unless the raft or the pass lifts it.
  const std::string_view entered = text.substr(0, text.empty() ? 0 : 1);
  if (FirstIn(EntrySet(d), entered)) {
    const bool byRaft = FirstIn(RaftWater, entered) && Holds(game, "Raft");
    const bool byPass = entered == "/" && Holds(game, "Pass");
    if (!byRaft && !byPass) return std::nullopt;
  }
  return to;
}

// Cells without text count as having an effect, so paths do not cross them. The tests on c look at
// the first character whatever follows it; the list at the end counts only when that character is
// the whole text.
bool HasArrivalEffect(std::string_view text) {
  if (text.empty() || WholeIn(Holes, text)) return true;
  const char c = text[0];
  if (c == '!' || c == '/' || c == ']' || c == '\\' || c == '[') return true;
  if (FirstIn(RaftWater, text) && c != '2') return true;  // currents push
  switch (c) {
    case kGearTaker:
    case kEventCell:
    case kExplosive:
    case kSteppingTileA:
    case kSteppingTileB:
    case kSteppingTileC:
    case kDownPusher:
    case kPusherLeft:
    case kPusherUp:
    case kPusherRight:
    case kPusherDown:
      return true;
    default:
      break;
  }
  if (text.size() != 1) return false;
  // Fire, stairs, warp doors, teleporters, switches and the pushing cells.
  return std::string_view("^<> opqUVWXYZz").find(c) != std::string_view::npos;
}

std::vector<int> DangerCosts(const Game& game) {
  std::vector<int> costs(kRows * kCols, 0);
  const int16_t map = game.CurMap;
  for (int f = game.FrameCount; f < game.FrameCount + kSampledFrames; ++f) {
    Mark(costs, RideAPos(game, f, map), kRidePathCost);
    Mark(costs, RideBPos(game, f, map), kRidePathCost);
  }
  // A scratch copy: the hazard rule writes the game (and runs the trigger).
  Game scratch(game);
  // Marks the cells hazards visit with the player's column set to playerX, and returns the columns
  // they were seen in. The trigger step is reset first so that one run's trigger does not carry
  // into the next. The first run's columns drive the later runs, which are made for their marks
  // alone.
  auto sample = [&](float playerX, int frames) {
    scratch.Player.X = playerX;
    scratch.EventState.TriggerStep = 0;
    std::set<float> columns;
    for (int f = game.FrameCount; f < game.FrameCount + frames; ++f) {
      scratch.FrameCount = f;
      MoveHazards(scratch);
      for (const TilePos& h : scratch.Hazards) {
        Mark(costs, h, kHazardPathCost);
        if (InsideGrid(h)) columns.insert(h.X);
      }
    }
    return columns;
  };
  // Once with nobody in a hazard's column, then with the player in each column a
  // hazard stands in, which sets off the hazards that wait for that.
  for (const float column : sample(-1, kSampledFrames)) sample(column, kTriggeredTripFrames);

  for (const Creature& c : game.Creatures)
    if (c.Alive && c.Map == game.CurMap) Mark(costs, {c.X, c.Y}, kCreatureCost);
  return costs;
}

// Returns an empty list, not nothing, when the player already stands on the goal. Each blocked
// step bars one direction out of one cell; the cell can still be entered from other sides.
std::optional<std::vector<Direction>> FindPath(const Game& game, TilePos goal,
                                               const std::vector<int>& dangerCosts,
                                               const std::set<int>& blocked) {
  const TilePos start = game.Player;
  if (!InsideGrid(start) || !InsideGrid(goal)) return std::nullopt;
  const int n = kRows * kCols;
  std::vector<int> dist(n, INT_MAX), from(n, -1);
  std::vector<Direction> dirTaken(n, Direction::Left);
  using Entry = std::pair<int, int>;  // cost, cell
  // std::greater puts the cheapest entry on top; the default order would give the dearest.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  dist[CellIndex(start)] = 0;
  open.push({0, CellIndex(start)});
  const int goalIndex = CellIndex(goal);
  while (!open.empty()) {
    const auto [cost, cell] = open.top();
    open.pop();
    // A cell is pushed again whenever a cheaper way to it turns up, so older entries with a higher
    // cost are passed over here.
    if (cost != dist[cell]) continue;
    // Prices are not negative, so the first current entry taken out for the goal is already its
    // cheapest.
    if (cell == goalIndex) break;
    // Undoes CellIndex: with 120 columns, cell 245 is column 5, row 2.
    const TilePos here{static_cast<float>(cell % kCols), static_cast<float>(cell / kCols)};
    for (const Direction d : kDirections) {
      if (blocked.count(StepIndex(cell, d))) continue;
      const std::optional<TilePos> to = StepTarget(game, here, d);
      if (!to) continue;
      const int next = CellIndex(*to);
      // Only the goal may be a cell that does something, or an edge cell (which
      // changes the map).
      if (next != goalIndex && (OnEdge(*to) || HasArrivalEffect(TextAt(game, *to)))) continue;
      const int nextCost = cost + 1 + dangerCosts[next];
      if (nextCost < dist[next]) {
        dist[next] = nextCost;
        from[next] = cell;
        dirTaken[next] = d;
        open.push({nextCost, next});
      }
    }
  }
  if (dist[goalIndex] == INT_MAX) return std::nullopt;
  std::vector<Direction> dirs;
  // The links run from goal to start, so each direction goes in at the front to give walking
  // order.
  for (int cell = goalIndex; cell != CellIndex(start); cell = from[cell])
    dirs.insert(dirs.begin(), dirTaken[cell]);
  return dirs;
}

}  // namespace tolvarin::route
