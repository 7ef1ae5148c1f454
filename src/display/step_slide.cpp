#include "display/step_slide.h"

#include "shell/game.h"

namespace tolvarin {

void StepSlideOffset(const Game& game, int& dx, int& dy) {
  dx = dy = 0;
  switch (game.Facing) {
    case 0:
      dx = 16 - game.StepOffset;
      break;
    case 1:
      dy = 16 - game.StepOffset;
      break;
    case 2:
      dx = game.StepOffset - 16;
      break;
    case 3:
      dy = game.StepOffset - 16;
      break;
    default:
      break;
  }
}

}  // namespace tolvarin
