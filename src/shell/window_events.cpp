#include "shell/window_events.h"

#include "game/game.h"
#include "platform/ports.h"
#include "rules/player/end_it.h"
#include "shell/key_input.h"
#include "shell/key_press.h"
#include "shell/present.h"

namespace tolvarin {
namespace {

Frames Handle(Game& game, WindowEvent ev) {
  switch (ev.type) {
    case WindowEventType::KeyPress:
      co_await KeyPress(game, ev.code);
      break;
    case WindowEventType::KeyDown:
      co_await KeyDown(game, static_cast<VirtualKey>(ev.code), 0);
      break;
    case WindowEventType::Click:
      Click(game);
      break;
    case WindowEventType::Paint:
      co_await Paint(game);
      break;
    case WindowEventType::Close:
      EndIt(game, EndReason::Quit);
      break;
  }
}

}  // namespace

Frames DoEvents(Game& game) {
  if (game.WindowEnabled && game.CloseHeldBack) {
    game.CloseHeldBack = false;
    co_await Handle(game, {WindowEventType::Close, 0});
  }
  while (const std::optional<WindowEvent> ev = game.input().nextWindowEvent()) {
    if (!game.WindowEnabled) {
      // A disabled window takes no input: what was typed or clicked is gone.
      if (ev->type == WindowEventType::Close) game.CloseHeldBack = true;
      if (ev->type != WindowEventType::Paint) continue;
    }
    co_await Handle(game, *ev);
  }
}

}  // namespace tolvarin
