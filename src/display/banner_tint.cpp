#include "display/banner_tint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/display_setup.h"
#include "display/draw.h"
#include "game/game.h"
#include "platform/platform.h"

namespace tolvarin {
namespace {

constexpr int kStripTop = 464;
constexpr int kStripRight = 600;
constexpr int kBannerMs = 1000;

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

void ShowBanner(Game& game) {
  if (game.State != DisplayState::Banner) return;
  if (!game.Primary.valid()) game.Primary = Surface(kScreenWidth, kScreenHeight);
  // Drawn over the last presented frame, which the Primary still holds.
  if (game.platform.wantsPixels()) {
    DrawBox(game.Primary, 0, kStripTop, kStripRight, kScreenHeight, kBlack, kWhite);
    DrawText(game, game.Primary, 0, kStripTop, game.Banner, kWhite);
  }
  game.State = DisplayState::Play;
  game.platform.present(game.Primary, game.GammaRamp);
  game.platform.sleepMs(kBannerMs);
  SetGamma(game, game.Tint.R, game.Tint.G, game.Tint.B);
}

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
