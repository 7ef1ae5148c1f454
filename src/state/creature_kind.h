#pragma once
// How a creature behaves. The numbers are the ones the dump shows; a creature of any
// other number does nothing at all.
#include <cstdint>

namespace tolvarin {

enum class CreatureKind : uint8_t {
  Turret = 0,         // stands, faces the player, throws on a slow timer
  Stalker = 1,        // walks towards the player now and then
  Sentry = 2,         // stands and throws while the player is near its row or column
  RowTracker = 3,     // keeps to the player's row, throws along it
  ColumnTracker = 4,  // keeps to the player's column, throws along it
};

}  // namespace tolvarin
