/*
 * Compares the player's cell with the movers' positions: hazards are moved first, while rides are
 * read where they already stand.
 */
#include "rules/sim/rides_hazards.h"

namespace tolvarin {

int HazardAt(Game& game) {
  MoveHazards(game);
  int hit = 0;
  for (int i = 0; i < kHazardCount; ++i)
    if (SamePos(game.Player, game.Hazards[i])) hit = i + 1;
  return hit;
}

int RideAt(const Game& game) {
  if (SamePos(game.Player, game.RideB)) return 2;
  if (SamePos(game.Player, game.RideA)) return 1;
  return 0;
}

}  // namespace tolvarin
