#include "shell/main_loop.h"

#include "platform/platform.h"
#include "shell/game.h"

namespace tolvarin {

void RunTurn(Game& game) {
  game.platform.turnBegins(game.Turn);
  game.platform.turnEnds(game.Turn);
}

void Init(Game& game) {
  game.platform.openDisplay();
  game.Loaded = true;
  game.Running = true;
  while (game.Running) {
    ++game.Turn;
    RunTurn(game);
  }
}

}  // namespace tolvarin
