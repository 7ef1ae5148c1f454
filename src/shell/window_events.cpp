#include "shell/window_events.h"

#include "display/display_setup.h"
#include "platform/platform.h"
#include "player/commands.h"
#include "player/key_input.h"
#include "shell/end_it.h"
#include "shell/game.h"

namespace tolvarin {
namespace {

void Handle(Game& game, const WindowEvent& ev) {
  switch (ev.type) {
    case WindowEventType::KeyPress:
      KeyPress(game, ev.code);
      break;
    case WindowEventType::KeyDown:
      KeyDown(game, ev.code, 0);
      break;
    case WindowEventType::Click:
      Click(game);
      break;
    case WindowEventType::Paint:
      Paint(game);
      break;
    case WindowEventType::Close:
      EndIt(game, 1);
      break;
  }
}

}  // namespace

void DoEvents(Game& game) {
  // Input that came while the window was disabled goes first, in arrival order.
  // Handlers may call DoEvents again, so each event leaves its queue before it runs.
  while (game.WindowEnabled && !game.HeldBackInput.empty()) {
    const WindowEvent ev = game.HeldBackInput.front();
    game.HeldBackInput.pop_front();
    Handle(game, ev);
  }
  while (const std::optional<WindowEvent> ev = game.platform.nextWindowEvent()) {
    if (!game.WindowEnabled && ev->type != WindowEventType::Paint) {
      game.HeldBackInput.push_back(*ev);
      continue;
    }
    Handle(game, *ev);
  }
}

}  // namespace tolvarin
