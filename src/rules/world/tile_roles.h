#pragma once
// How the rules see a picture code, for the drawing: whether a cell of it does
// something of its own, and which of the rules' sets it falls in. The shaped look
// keeps such cells readable where their neighbours are treated otherwise.
#include <cstdint>

namespace tolvarin {

// A cell of this first character acts by itself: a sign, a pickup, a gate or a
// mark, stairs, a teleporter, a switch, fire, a warp door, crumbling ground, a
// pusher or current, a stepping tile, a cell that turns waves or takes the gear.
bool HasRole(unsigned code);

// Which of the alphabet's passability sets the code is in (who may enter it, rafts,
// holes, creatures, waves), one bit each, with one more bit for a role. Two codes
// with different classes are told apart by the rules.
uint32_t RuleClass(unsigned code);

// No step from any side enters a cell of this code (a wall, rock, a wood).
bool Blocks(unsigned code);

}  // namespace tolvarin
