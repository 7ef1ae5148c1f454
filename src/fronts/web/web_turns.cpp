#include "fronts/web/web_turns.h"

#include <utility>

#include "game/turn_wait.h"
#include "shell/game_loop.h"

namespace tolvarin {

bool WebTurns::step(double nowMs) {
  if (over_) return false;
  if (nowMs < holdUntilMs_) return true;
  for (;;) {
    const TurnWait& wait = loop_.advance();
    switch (wait.kind) {
      case WaitKind::Frame:
        frameThisTurn_ = true;
        return true;
      case WaitKind::TurnEnd:
        if (std::exchange(frameThisTurn_, false)) continue;
        return true;
      case WaitKind::Hold:
        holdUntilMs_ = nowMs + wait.ms;
        return true;
      case WaitKind::Answer:
        loop_.answer(dialogs_.messageBox(wait.box.text, wait.box.title, wait.box.buttons, wait.box.icon));
        continue;
      case WaitKind::Over:
        over_ = true;
        return false;
    }
  }
}

}  // namespace tolvarin
