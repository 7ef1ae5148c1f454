#include "display/display_setup.h"

#include <algorithm>

#include "display/draw.h"
#include "display/step_slide.h"
#include "game/game.h"
#include "platform/ports.h"
#include "rules/view/tint.h"
#include "rules/world/pictures.h"

namespace tolvarin {
namespace {

// The presented window slides with a step that moved the view.
void SlideOffsets(const Game& game, int& dx, int& dy) {
  dx = dy = 0;
  if (game.Moving && game.ViewMoved) StepSlideOffset(game, dx, dy);
}

}  // namespace

void SetUpDisplay(Game& game) {
  if (!game.video().openDisplay())
    throw DisplayError("cannot open the display at " + std::to_string(kScreenWidth) + " x " +
                       std::to_string(kScreenHeight));
  game.Primary = Surface(kScreenWidth, kScreenHeight);
  CheckForGammaSupport(game);
  InitSurfaces(game);
  SetupGamma(game);
}

bool ComposeFrame(Game& game) {
  int dx = 0, dy = 0;
  SlideOffsets(game, dx, dy);
  if (!game.Primary.valid()) game.Primary = Surface(kScreenWidth, kScreenHeight);
  const Rect window{kCanvasMargin + dx, kCanvasMargin + dy, kCanvasMargin + game.Primary.width + dx,
                    kCanvasMargin + game.Primary.height + dy};
  // A window that does not fit the canvas is a failed copy: that frame is not shown.
  if (!CopyFits(game.Primary, 0, 0, game.Canvas, window)) return false;
  if (game.video().wantsPixels()) CopyOpaque(game.Primary, 0, 0, game.Canvas, window);
  return true;
}

bool ExModeActive(Game& game) {
  return game.video().exclusiveModeActive();
}

void CheckForGammaSupport(Game& game) {
  game.GammaSupported = game.video().gammaSupported();
}

}  // namespace tolvarin
