#include "shell/scroll_transition.h"

#include "display/viewport.h"
#include "game/game.h"
#include "platform/ports.h"
#include "rules/sim/explosions.h"
#include "rules/world/map_edges.h"
#include "shell/present.h"
#include "shell/window_events.h"

namespace tolvarin {

Frames CheckMapEdge(Game& game) {
  const std::optional<Edge> crossed = StepOverMapEdge(game);
  if (!crossed) co_return;
  const Edge edge = *crossed;

  // 5 still steps, then one tile per step until the new map fills the view.
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const int lastStill = horizontal ? 44 : 34;
  while (game.Scrolling) {
    if (game.Scrolling) ++game.ScrollCount;
    DrawViewport(game, 40, 30, 16, 16, game.TileSheet, game.Canvas);
    AdvanceExplosions(game);
    co_await blt(game);
    if (game.ScrollCount > lastStill) {
      game.State = DisplayState::Banner;
      // The next crossing after a right-edge one starts moving at once.
      game.ScrollCount = edge == Edge::Right ? 5 : 0;
      game.Scrolling = false;
      game.WindowEnabled = true;
      game.input().setWindowEnabled(true);
    }
    game.ViewMoved = false;
    co_await DoEvents(game);
  }
}

}  // namespace tolvarin
