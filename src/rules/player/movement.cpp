#include "rules/player/movement.h"

#include <string>

#include "rules/player/arrival.h"
#include "rules/player/inventory.h"
#include "rules/sim/rides_hazards.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

// Beyond the grid's border there are no cells: a step or jump aiming there meets
// this solid wall and is refused like any other blocked step.
constexpr std::string_view kBeyondTheGrid = "1";

std::string_view CellAt(const Game& game, const TilePos& pos) {
  if (!InsideGrid(pos)) return kBeyondTheGrid;
  return game.Tiles.text(game.CurMap, static_cast<int>(pos.Y), static_cast<int>(pos.X));
}

}  // namespace

void StepPlayer(Game& game, Direction d, std::string_view oldText) {
  game.Facing = d;

  game.Player = StepPos(game.Player, d);
  std::string_view text = CellAt(game, game.Player);
  if (HasItem(game, "Jump Boots", false) && RideAt(game) == 0 && WholeIn(Holes, text)) {
    game.Player = StepPos(game.Player, d);
    text = CellAt(game, game.Player);
  }

  // A sign shows its message even though it blocks the way.
  if (!text.empty() && text[0] == '?') {
    game.Banner = std::string(text.substr(1));
    game.State = DisplayState::Banner;
  }
  // A copy: the arrival events may rewrite the cell it came from.
  const std::string entered(text.substr(0, text.empty() ? 0 : 1));

  bool refused = WholeIn(ExitSet(d), oldText);
  if (!refused && !InsideGrid(game.Player)) refused = true;
  if (!refused && RideAt(game) == 0 && FirstIn(EntrySet(d), entered)) {
    const bool byRaft = FirstIn(RaftWater, entered) && HasItem(game, "Raft", false);
    const bool byPass = entered == "/" && HasItem(game, "Pass", false);
    refused = !byRaft && !byPass;
  }
  if (refused) {
    game.Player = StepPos(game.Player, Opposite(d));
    game.Moving = false;
  }

  Arrive(game, entered);
}

}  // namespace tolvarin
