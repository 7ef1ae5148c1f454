#include "display/display_setup.h"

#include <algorithm>

#include "display/banner_tint.h"
#include "display/draw.h"
#include "display/step_slide.h"
#include "game/game.h"
#include "platform/media/bitmap_file.h"
#include "platform/media/regular_file.h"
#include "platform/platform.h"
#include "rules/sound/music.h"
#include "shell/window_events.h"
#include "state/data_error.h"

namespace tolvarin {
namespace {

struct Picture {
  const char* name;
  int width, height;
  Surface Game::*surface;
};

constexpr Picture kPictures[] = {
    {"tileset.bmp", 2048, 160, &Game::TileSheet},
    {"picme.bmp", 64, 32, &Game::SpriteSheet},
    {"explosion.bmp", 400, 64, &Game::ExplosionSheet},
};

void LoadPicture(Game& game, const Picture& picture) {
  const std::string path = DataFile(game, picture.name);
  Surface loaded;
  if (!game.platform.loadBitmap(path, loaded) || !loaded.valid()) {
    const std::string problem = RegularFileProblem(path, kMaxBitmapFileBytes);
    throw DataError(path, 0,
                    problem.empty() ? "the picture is not a readable BMP file" : "the picture " + problem);
  }
  if (loaded.width != picture.width || loaded.height != picture.height)
    throw DataError(path, 0,
                    "the picture is " + std::to_string(loaded.width) + " x " + std::to_string(loaded.height) +
                        " pixels; it must be " + std::to_string(picture.width) + " x " +
                        std::to_string(picture.height));
  game.*picture.surface = std::move(loaded);
}

// The presented window slides with a step that moved the view.
void SlideOffsets(const Game& game, int& dx, int& dy) {
  dx = dy = 0;
  if (game.Moving && game.ViewMoved) StepSlideOffset(game, dx, dy);
}

}  // namespace

void SetUpDisplay(Game& game) {
  if (!game.platform.openDisplay())
    throw DisplayError("cannot open the display at " + std::to_string(kScreenWidth) + " x " +
                       std::to_string(kScreenHeight));
  game.Primary = Surface(kScreenWidth, kScreenHeight);
  CheckForGammaSupport(game);
  InitSurfaces(game);
  SetupGamma(game);
}

void InitSurfaces(Game& game) {
  const int screenW = game.Primary.valid() ? game.Primary.width : kScreenWidth;
  const int screenH = game.Primary.valid() ? game.Primary.height : kScreenHeight;
  const int canvasW = screenW + 2 * kCanvasMargin, canvasH = screenH + 2 * kCanvasMargin;
  // The credits roll calls this every frame: a fresh canvas is cleared, not reallocated.
  if (game.Canvas.width == canvasW && game.Canvas.height == canvasH)
    std::fill(game.Canvas.pixels.begin(), game.Canvas.pixels.end(), 0u);
  else
    game.Canvas = Surface(canvasW, canvasH);

  // Without pixels the pictures' content matters to nobody; they are still read once,
  // so a bad picture stops every run alike.
  const bool loaded = std::all_of(std::begin(kPictures), std::end(kPictures),
                                  [&](const Picture& p) { return (game.*p.surface).valid(); });
  if (loaded && !game.platform.wantsPixels()) return;
  for (const Picture& picture : kPictures) LoadPicture(game, picture);
}

void blt(Game& game) {
  if (!game.Loaded) return;
  game.ModeLost = false;
  while (!ExModeActive(game)) {
    DoEvents(game);
    game.ModeLost = true;
    game.platform.sleepMs(10);  // the display is away: wait without spinning
  }
  DoEvents(game);
  if (game.ModeLost) {
    game.ModeLost = false;
    InitSurfaces(game);
  }

  int dx = 0, dy = 0;
  SlideOffsets(game, dx, dy);
  if (!game.Primary.valid()) game.Primary = Surface(kScreenWidth, kScreenHeight);
  const Rect window{kCanvasMargin + dx, kCanvasMargin + dy, kCanvasMargin + game.Primary.width + dx,
                    kCanvasMargin + game.Primary.height + dy};
  // A window that does not fit the canvas is a failed copy: that frame is not shown.
  if (!CopyFits(game.Primary, 0, 0, game.Canvas, window)) return;
  if (game.platform.wantsPixels()) CopyOpaque(game.Primary, 0, 0, game.Canvas, window);
  game.platform.present(game.Primary, game.GammaRamp);
}

bool ExModeActive(Game& game) {
  return game.platform.exclusiveModeActive();
}

void CheckForGammaSupport(Game& game) {
  game.GammaSupported = game.platform.gammaSupported();
}

void Paint(Game& game) {
  blt(game);
}

}  // namespace tolvarin
