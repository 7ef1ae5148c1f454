#include "rules/sim/explosions.h"

#include "game/game.h"

namespace tolvarin {

void AdvanceExplosions(Game& game) {
  for (Explosion& e : game.Explosions) {
    if (!(e.Frame > 0)) continue;
    // At or past the last picture the record is freed, so a stray Frame cannot run on for ever.
    if (e.Frame >= kExplosionPictures)
      e.Frame = 0;
    else
      e.Frame += 0.125f;
  }
}

}  // namespace tolvarin
