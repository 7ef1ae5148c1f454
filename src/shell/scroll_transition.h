#pragma once
#include "shell/frames.h"

// The scroll transition of a map-edge crossing: the frames that slide the new map
// into view, after which the area's banner shows.
namespace tolvarin {

struct Game;

// Called after every key action: on an edge cell, crosses into the neighbouring
// map and plays the scroll transition, which leaves the state at Banner so that
// the banner shows next. Elsewhere it does nothing.
Frames CheckMapEdge(Game& game);

}  // namespace tolvarin
