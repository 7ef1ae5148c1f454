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

// The events from the first one taken on; a close held back comes first.
Frames EventsFrom(Game& game, std::optional<WindowEvent> ev) {
  if (game.WindowEnabled && game.CloseHeldBack) {
    game.CloseHeldBack = false;
    co_await Handle(game, {WindowEventType::Close, 0});
  }
  if (!ev) ev = game.input().nextWindowEvent();
  for (; ev; ev = game.input().nextWindowEvent()) {
    if (!game.WindowEnabled) {
      // A disabled window takes no input: what was typed or clicked is gone.
      if (ev->type == WindowEventType::Close) game.CloseHeldBack = true;
      if (ev->type != WindowEventType::Paint) continue;
    }
    co_await Handle(game, *ev);
  }
}

}  // namespace

Frames DoEvents(Game& game) {
  // Most calls find nothing to do; those cost no coroutine.
  if (game.WindowEnabled && game.CloseHeldBack) return EventsFrom(game, std::nullopt);
  std::optional<WindowEvent> first = game.input().nextWindowEvent();
  if (!first) return Frames::None();
  return EventsFrom(game, first);
}

}  // namespace tolvarin
