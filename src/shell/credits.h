#pragma once
// The credits roll after the game is finished.

namespace tolvarin {

struct Game;

// Draws and presents one frame of the roll (the Credits state) and moves it on.
void CreditsFrame(Game& game);

}  // namespace tolvarin
