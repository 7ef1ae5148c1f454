#include "rules/view/view_origin.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"

namespace tolvarin {
namespace {

// One axis: near the map's start or end the origin is pinned; elsewhere it moves
// only when the player leaves screen cells low..low+1.
int Follow(int pos, int origin, int low, int maxOrigin) {
  if (pos < low) return 0;
  if (pos > maxOrigin + low + 1) return maxOrigin;
  const int d = pos - origin;
  if (d < low) return pos - low;
  if (d > low + 1) return pos - low - 1;
  return origin;
}

}  // namespace

void RecalibrateLargeTile(Game& game) {
  const int oldX = game.ViewX;
  const int oldY = game.ViewY;
  // Positions hold whole numbers; rounding only guards against a stray fraction.
  const int x = static_cast<int>(std::nearbyint(game.Player.X));
  const int y = static_cast<int>(std::nearbyint(game.Player.Y));
  game.ViewX = static_cast<uint8_t>(std::clamp(Follow(x, oldX, 19, kMaxViewX), 0, kMaxViewX));
  game.ViewY = static_cast<uint8_t>(std::clamp(Follow(y, oldY, 14, kMaxViewY), 0, kMaxViewY));
  if (!game.Crossing && (game.ViewX != oldX || game.ViewY != oldY)) game.ViewMoved = true;
}

}  // namespace tolvarin
