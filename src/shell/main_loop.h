#pragma once
namespace tolvarin {

struct Game;

// Runs turns while the game runs; returns only by an exception (the end of the
// game, or a headless run that has done its turns).
void RunMainLoop(Game& game);

// One pass of the main loop: one frame.
void RunTurn(Game& game);

// Inclusive range test in either order: b <= a <= c or c <= a <= b.
constexpr bool Between(int a, int b, int c) {
  return (b <= a && a <= c) || (c <= a && a <= b);
}

}  // namespace tolvarin
