#include "shell/main_loop.h"

#include "platform/platform.h"
#include "shell/game.h"

namespace tolvarin {

void RunTurn(Game& game) {
  // A run that has done its turns stops here, before the turn counts.
  game.platform.turnBegins(game.Turn + 1);
  ++game.Turn;
  game.platform.turnEnds(game.Turn);
}

void Init(Game& game) {
  game.platform.openDisplay();
  game.Loaded = true;
  game.Running = true;
  while (game.Running) RunTurn(game);
}

}  // namespace tolvarin
