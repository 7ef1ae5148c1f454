#include "shell/key_input.h"

#include "game/game.h"
#include "platform/ports.h"
#include "rules/player/arrow_keys.h"
#include "rules/player/movement.h"
#include "rules/player/weapons.h"
#include "rules/view/view_origin.h"
#include "shell/present.h"
#include "shell/scroll_transition.h"

namespace tolvarin {
namespace {

// An arrow's code less this is its HeldKey phase after the first step, 1..4: each
// phase matches its arrow's code modulo 4, and idle (0) matches Down's.
constexpr int kFirstStepOffset = 36;

bool Held(Game& game, VirtualKey key) {
  return game.input().isKeyHeld(KeyCode(key));
}

}  // namespace

int HeldKeyAfterFirstStep(VirtualKey arrow) {
  return KeyCode(arrow) - kFirstStepOffset;
}

Frames KeyDownicEvent(Game& game) {
  game.ViewMoved = false;
  game.input().keyPollBegins();

  bool arrowHeld = false;
  for (const Direction d : kDirections) {
    const VirtualKey arrow = ArrowKey(d);
    const int code = KeyCode(arrow);
    if (Held(game, arrow)) {
      arrowHeld = true;
      if (game.HeldKey == HeldKeyAfterFirstStep(arrow)) {
        game.HeldKey = static_cast<int16_t>(code);  // first step was the last poll: now repeating
      } else {
        if (game.HeldKey != code) game.HeldKey = static_cast<int16_t>(HeldKeyAfterFirstStep(arrow));
        game.Moving = true;
        co_await KeyDown(game, arrow, 0);
      }
      break;  // later arrows are not examined
    }
    // The remembered key was let go. Only arrows scanned before a held one get here;
    // idle matches Down and stays idle.
    if (game.HeldKey % 4 == code % 4) game.HeldKey = 0;
  }
  if (!arrowHeld) game.StepSpeed = 0;

  for (const VirtualKey letter : kPolledLetters) {
    if (Held(game, letter)) {
      co_await KeyDown(game, letter, 0);
      break;
    }
  }
}

Frames KeyDown(Game& game, VirtualKey KeyCode, int) {
  if (game.State != DisplayState::Play || !game.KeysLive) co_return;
  const std::string_view oldText =
      InsideGrid(game.Player)
          ? game.Tiles.text(game.CurMap, static_cast<int>(game.Player.Y), static_cast<int>(game.Player.X))
          : std::string_view();
  if (const std::optional<Direction> d = ArrowDirection(KeyCode)) {
    StepPlayer(game, *d, oldText);
  } else {
    FireWeapon(game, KeyCode);  // any other key fires nothing
  }
  co_await ShowEventStrip(game);
  co_await CheckMapEdge(game);
  RecalibrateLargeTile(game);
  game.Crossing = false;
}

}  // namespace tolvarin
