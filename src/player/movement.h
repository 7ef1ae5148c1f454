#pragma once
// What one step does: turn, move (or jump a hole), test the cell left and the cell
// entered, step back when the move is not allowed, then the arrival events.
#include <string_view>

#include "shell/game.h"

namespace tolvarin {

// The position one cell away in direction 0 left, 1 up, 2 right, 3 down; any other
// direction gives the position unchanged. No bounds are checked.
TilePos StepPos(TilePos pos, int dir);

// Whether a position is a cell of the 120 x 90 grid.
bool InsideGrid(const TilePos& pos);

// The step for arrow key code 37..40. oldText is the text of the cell the player
// stood on when the key handler was entered.
void StepPlayer(Game& game, int KeyCode, std::string_view oldText);

}  // namespace tolvarin
