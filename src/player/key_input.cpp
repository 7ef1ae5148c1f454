/*
 * Turns held keys into steps and shots. Each poll passes at most one arrow, then one letter,
 * through the same gate, so a step that takes the game out of play also stops that poll's shot.
 * HeldKey carries the walking phase between polls.
 */
#include "player/key_input.h"

#include "display/view_origin.h"
#include "platform/platform.h"
#include "player/movement.h"
#include "player/weapons.h"
#include "shell/game.h"
#include "world/map_edges.h"

namespace tolvarin {

void KeyDownicEvent(Game& game) {
  game.ViewMoved = false;

  bool arrowHeld = false;
  for (int code = 37; code <= 40; ++code) {
    if (game.platform.isKeyHeld(code)) {
      arrowHeld = true;
      // HeldKey is 0 for none, 1..4 after a first step, 37..40 while repeating. Left held from 0:
      // 1 and a step, 37 and no step, then a step each poll.
      if (code == game.HeldKey + 36) {
        game.HeldKey = static_cast<int16_t>(code);  // first step was the last poll: now repeating
      } else {
        // A repeating key keeps its code; resetting it to 1..4 would skip every second step.
        if (game.HeldKey != code) game.HeldKey = static_cast<int16_t>(code - 36);
        game.Moving = true;
        KeyDown(game, code, 0);
      }
      break;  // later arrows are not examined
    }
    // The remembered key was let go. Only arrows scanned before a held one get here.
    if (game.HeldKey % 4 == code % 4) game.HeldKey = 0;
  }
  if (!arrowHeld) game.StepSpeed = 0;

  for (int code = 73; code <= 78; ++code) {
    if (game.platform.isKeyHeld(code)) {
      KeyDown(game, code, 0);
      break;
    }
  }
}

void KeyDown(Game& game, int KeyCode, int) {
  if (game.State != DisplayState::Play || !game.KeysLive) return;
  // Read before the step, which can change the player's position; outside the grid it stays empty.
  const std::string_view oldText =
      InsideGrid(game.Player)
          ? game.Tiles.text(game.CurMap, static_cast<int>(game.Player.Y), static_cast<int>(game.Player.X))
          : std::string_view();
  switch (KeyCode) {
    case 37:
    case 38:
    case 39:
    case 40:
      StepPlayer(game, KeyCode, oldText);
      break;
    case 73:
    case 74:
    case 75:
    case 77:
      FireWeapon(game, KeyCode);
      break;
    default:
      break;
  }
  CheckMapEdge(game);
  RecalibrateLargeTile(game);
  game.Crossing = false;
}

}  // namespace tolvarin
