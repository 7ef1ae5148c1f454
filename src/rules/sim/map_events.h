#pragma once
// The scripted event of the current map, run when the player arrives on its event
// tile (the cell with code 19): paths open, bridges appear, fires start or an area
// is scrambled, and most events say so once in the bottom strip of the screen.

namespace tolvarin {

struct Game;

// Draws the message strip on Primary whatever the map, then runs CurMap's event.
// Messages stay on screen for their pause, during which the game stands still.
void MapEvent(Game& game);

}  // namespace tolvarin
