#pragma once
// The hazards that rest until the player enters their column, then make one trip
// down the column and back. One TriggerStep serves the whole world.
#include "game/game.h"

namespace tolvarin {

// Places the triggered hazard of CurMap, if the map has one, and runs the trigger.
// Called after the slots were cleared for this frame.
void MoveTriggeredHazard(Game& game);

}  // namespace tolvarin
