#pragma once
// The cells that push the player every fifth frame by their first character: the
// currents "v" "w" "x" "y", the pushers of codes 28..31 and the down pusher of code 27.
#include <optional>

#include "state/direction.h"

namespace tolvarin {

// The way the cell with this first character pushes; nothing for any other cell.
std::optional<Direction> PusherDirection(int cellCode);

}  // namespace tolvarin
