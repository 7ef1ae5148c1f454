#pragma once
// Losing a try or ending the game, and the clicks on the game window.

namespace tolvarin {

struct Game;

// Reason: 1 quit, 2 twelfth click, 3 hole, 4 hazard, 5 gave up the try, 6 fire,
// 7 thrown wave, 8 creature. Returns after a lost try; never when the game ends.
void EndIt(Game& game, int Reason);

// The game window's click handler.
void Click(Game& game);

}  // namespace tolvarin
