/*
 * Shifts a by-value copy along one axis; Y grows downward, so Up from (5, 3) gives (5, 2).
 */
#include "state/tile_pos.h"

namespace tolvarin {

TilePos StepPos(TilePos pos, Direction dir) {
  switch (dir) {
    case Direction::Left:
      pos.X -= 1;
      break;
    case Direction::Up:
      pos.Y -= 1;
      break;
    case Direction::Right:
      pos.X += 1;
      break;
    case Direction::Down:
      pos.Y += 1;
      break;
  }
  return pos;
}

}  // namespace tolvarin
