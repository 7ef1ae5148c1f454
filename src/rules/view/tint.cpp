#include "rules/view/tint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"

namespace tolvarin {
namespace {

// A saved entry s moved v percent of the way towards 0 (v < 0) or full (v > 0).
uint16_t Tinted(uint16_t s, int v) {
  if (v == 0) return s;
  double level;
  if (v < 0)
    level = static_cast<double>(s) * (100 - std::abs(v)) / 100.0;
  else
    level = 65535.0 - (65535.0 - s) * (100 - v) / 100.0;
  // nearbyint under the default rounding mode rounds halves to even.
  return static_cast<uint16_t>(std::clamp(std::nearbyint(level), 0.0, 65535.0));
}

}  // namespace

void SetGMColors(Game& game, int Redset, int Greenset, int Blueset) {
  game.Tint = {static_cast<int16_t>(Redset), static_cast<int16_t>(Greenset), static_cast<int16_t>(Blueset)};
}

void SetupGamma(Game& game) {
  // There is no hardware ramp to read: the display's own ramp is the identity, and
  // the tint is applied as a lookup on every presented frame.
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<uint16_t>(i * 257);
    game.SavedRamp.red[i] = game.SavedRamp.green[i] = game.SavedRamp.blue[i] = level;
  }
  game.GammaRamp = game.SavedRamp;
}

void SetGamma(Game& game, int16_t intRed, int16_t intGreen, int16_t intBlue) {
  if (!game.GammaSupported) return;
  for (int i = 0; i < 256; ++i) {
    game.GammaRamp.red[i] = Tinted(game.SavedRamp.red[i], intRed);
    game.GammaRamp.green[i] = Tinted(game.SavedRamp.green[i], intGreen);
    game.GammaRamp.blue[i] = Tinted(game.SavedRamp.blue[i], intBlue);
  }
}

}  // namespace tolvarin
