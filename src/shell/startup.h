#pragma once
#include <optional>

namespace tolvarin {

struct Game;

// The game window's start-up without its loop: prepares music and sound, sets the
// starting state for the chosen start mode, builds the world, sets the player's
// own music volume when there is one, and sets the display up. The game is then
// ready for its first turn (RunTurn, or RunMainLoop for the whole game); every
// front end, the route tool and the tests start a game this one way.
void StartGame(Game& game, std::optional<int> playerMusicVolume = std::nullopt);

// The state and world of a game about to start, without the display (the first
// part of StartGame; tests use it on its own).
void PrepareGame(Game& game);

}  // namespace tolvarin
