#include "shell/window_events.h"

#include "display/display_setup.h"
#include "game/game.h"
#include "platform/platform.h"
#include "rules/player/commands.h"
#include "rules/player/end_it.h"
#include "shell/key_input.h"

namespace tolvarin {
namespace {

void Handle(Game& game, const WindowEvent& ev) {
  switch (ev.type) {
    case WindowEventType::KeyPress:
      KeyPress(game, ev.code);
      break;
    case WindowEventType::KeyDown:
      KeyDown(game, static_cast<VirtualKey>(ev.code), 0);
      break;
    case WindowEventType::Click:
      Click(game);
      break;
    case WindowEventType::Paint:
      Paint(game);
      break;
    case WindowEventType::Close:
      EndIt(game, EndReason::Quit);
      break;
  }
}

}  // namespace

void DoEvents(Game& game) {
  if (game.WindowEnabled && game.CloseHeldBack) {
    game.CloseHeldBack = false;
    Handle(game, {WindowEventType::Close, 0});
  }
  while (const std::optional<WindowEvent> ev = game.platform.nextWindowEvent()) {
    if (!game.WindowEnabled) {
      // A disabled window takes no input: what was typed or clicked is gone.
      if (ev->type == WindowEventType::Close) game.CloseHeldBack = true;
      if (ev->type != WindowEventType::Paint) continue;
    }
    Handle(game, *ev);
  }
}

}  // namespace tolvarin
