#pragma once
// Thrown once the game has ended and its final message has been shown: the end of
// the game never returns to its caller, so this unwinds to main().
namespace tolvarin {

struct GameOver {
  int reason = 0;
};

}  // namespace tolvarin
