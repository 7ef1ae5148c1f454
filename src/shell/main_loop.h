#pragma once
namespace tolvarin {

struct Game;

// Sets the display up and runs the main loop; returns only by an exception (the
// end of the game, or a headless run that has done its turns).
void Init(Game& game);

// One pass of the main loop.
void RunTurn(Game& game);

}  // namespace tolvarin
