#pragma once
#include "shell/frames.h"

namespace tolvarin {

struct Game;

// One pass of the main loop: one frame of play or of the credits (a crossing's
// scroll plays all its frames within it), then the window's events.
Frames Turn(Game& game);

// One turn run to its end on the game's platform (tools and tests).
void RunTurn(Game& game);

// Inclusive range test in either order: b <= a <= c or c <= a <= b.
constexpr bool Between(int a, int b, int c) {
  return (b <= a && a <= c) || (c <= a && a <= b);
}

}  // namespace tolvarin
