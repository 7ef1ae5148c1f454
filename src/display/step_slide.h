#pragma once
// How far the step slide still has to go: the player's picture (and, when the view
// moved, the presented window) starts nearly a cell back towards the cell the
// player came from and reaches it as StepOffset grows to 16.
namespace tolvarin {

struct Game;

void StepSlideOffset(const Game& game, int& dx, int& dy);

}  // namespace tolvarin
