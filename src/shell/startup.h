#pragma once
namespace tolvarin {

struct Game;

// The game window's load handler: prepares music and sound, sets the starting
// state for the chosen start mode, builds the world and hands over to Init, which
// runs the main loop.
void StartGame(Game& game);

// The state and world of a game about to start, without running it (the first
// part of StartGame; tests use it on its own).
void PrepareGame(Game& game);

}  // namespace tolvarin
