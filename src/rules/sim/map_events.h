#pragma once
// The scripted event of the current map, run when the player arrives on its event
// tile (the cell with code 19): paths open, bridges appear, fires start or an area
// is scrambled, and most events say so once in the bottom strip of the screen.

namespace tolvarin {

struct Game;

// Runs CurMap's event and sets EventStrip to its messages (none for most maps):
// the strip shows once the step is done, whatever the map.
void MapEvent(Game& game);

}  // namespace tolvarin
