#include "sim/rides_hazards.h"

namespace tolvarin {

TilePos RideAPos(const Game&, int32_t, int16_t) {
  return {-1, -1};  // filled by the simulation
}

TilePos RideBPos(const Game&, int32_t, int16_t) {
  return {-1, -1};  // filled by the simulation
}

int HazardAt(Game&) {
  return 0;  // filled by the simulation
}

int RideAt(const Game& game) {
  if (SamePos(game.Player, game.RideB)) return 2;
  if (SamePos(game.Player, game.RideA)) return 1;
  return 0;
}

}  // namespace tolvarin
