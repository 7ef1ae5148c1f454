#pragma once
// What the cell under the player does after every step attempt, refused or not.
#include <string_view>

namespace tolvarin {

struct Game;

// entered: the first character of the cell the step aimed at (empty for an empty cell).
void Arrive(Game& game, std::string_view entered);

}  // namespace tolvarin
