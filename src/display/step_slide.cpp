/*
 * Turns Facing and StepOffset into a signed pixel offset back along the step: at StepOffset 4,
 * facing Left gives dx 12 and facing Down gives dy -12.
 */
#include "display/step_slide.h"

#include "game/game.h"

namespace tolvarin {

void StepSlideOffset(const Game& game, int& dx, int& dy) {
  dx = dy = 0;
  switch (game.Facing) {
    case Direction::Left:
      dx = 16 - game.StepOffset;
      break;
    case Direction::Up:
      dy = 16 - game.StepOffset;
      break;
    case Direction::Right:
      dx = game.StepOffset - 16;
      break;
    case Direction::Down:
      dy = game.StepOffset - 16;
      break;
    default:
      break;
  }
}

}  // namespace tolvarin
