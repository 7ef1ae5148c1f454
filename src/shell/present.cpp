#include "shell/present.h"

#include <utility>
#include <vector>

#include "display/display_setup.h"
#include "display/overlays.h"
#include "game/game.h"
#include "rules/view/tint.h"
#include "rules/world/pictures.h"
#include "shell/waits.h"
#include "shell/window_events.h"

namespace tolvarin {
namespace {

constexpr int kBannerMs = 1000;
constexpr int kDisplayAwayMs = 10;

Frames Banner(Game& game) {
  // Drawn over the last presented frame, which the visible frame still holds.
  DrawBannerStrip(game);
  game.State = DisplayState::Play;
  co_await PresentFrame(game, game.Primary);
  co_await Hold(game, kBannerMs);
  SetGamma(game, game.Tint.R, game.Tint.G, game.Tint.B);
}

Frames EventStrip(Game& game) {
  const std::vector<StripMessage> messages = std::move(*game.EventStrip);
  game.EventStrip.reset();
  DrawEventStripBox(game);
  // The strip is on screen as soon as it is drawn, message or not; a message stays
  // up for all of its pause.
  if (messages.empty()) co_await PresentFrame(game, game.Primary);
  for (const StripMessage& message : messages) {
    DrawEventStripText(game, message.text);
    co_await PresentFrame(game, game.Primary);
    co_await Hold(game, message.pauseMs);
  }
}

}  // namespace

Frames PresentFrame(Game& game, const Surface& frame) {
  game.video().present(frame, game.GammaRamp);
  co_await FrameShown(game);
}

Frames blt(Game& game) {
  if (!game.Loaded) co_return;
  game.ModeLost = false;
  while (!ExModeActive(game)) {
    co_await DoEvents(game);
    game.ModeLost = true;
    co_await Hold(game, kDisplayAwayMs);  // the display is away: wait without spinning
  }
  co_await DoEvents(game);
  if (game.ModeLost) {
    game.ModeLost = false;
    InitSurfaces(game);
  }
  if (!ComposeFrame(game)) co_return;
  game.video().present(game.Primary, game.GammaRamp);
  co_await FrameShown(game);
}

Frames Paint(Game& game) {
  return blt(game);
}

// Most frames show no banner and most steps run no event: those cost no coroutine.
Frames ShowBanner(Game& game) {
  return game.State == DisplayState::Banner ? Banner(game) : Frames::None();
}

Frames ShowEventStrip(Game& game) {
  return game.EventStrip ? EventStrip(game) : Frames::None();
}

}  // namespace tolvarin
