#pragma once
// What one step does: turn, move (or jump a hole), test the cell left and the cell
// entered, step back when the move is not allowed, then the arrival events.
#include <string_view>

#include "game/game.h"
#include "platform/virtual_key.h"

namespace tolvarin {

// The step of an arrow key. oldText is the text of the cell the player stood on when
// the key handler was entered.
void StepPlayer(Game& game, Direction d, std::string_view oldText);

}  // namespace tolvarin
