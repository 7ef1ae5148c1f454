/*
 * Prepares a cleared canvas with a margin on each side and fills the three picture surfaces from
 * BMP files. kPictures pairs each file name with its required size and the Game member that
 * receives it, so InitSurfaces can load them in one loop through LoadPicture.
 */
#include "rules/world/pictures.h"

#include <algorithm>

#include "game/game.h"
#include "game/screen_size.h"
#include "platform/media/bitmap_file.h"
#include "platform/media/regular_file.h"
#include "platform/ports.h"
#include "rules/sound/music.h"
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
  if (!LoadBmp(path, loaded) || !loaded.valid()) {
    // The file is examined only after loading has failed, to name the cause; an empty answer puts
    // the blame on the content instead of the file.
    const std::string problem = RegularFileProblem(path, kMaxBitmapFileBytes);
    throw DataError(path, 0,
                    problem.empty() ? "the picture is not a readable BMP file" : "the picture " + problem);
  }
  if (loaded.width != picture.width || loaded.height != picture.height)
    throw DataError(path, 0,
                    "the picture is " + std::to_string(loaded.width) + " x " + std::to_string(loaded.height) +
                        " pixels; it must be " + std::to_string(picture.width) + " x " +
                        std::to_string(picture.height));
  // Assigned only after both checks, so a refused picture leaves its surface as it was, though
  // pictures earlier in kPictures are already replaced.
  game.*picture.surface = std::move(loaded);
}

}  // namespace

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
  // When pixels are wanted, every call reads all three files again.
  if (loaded && !game.video().wantsPixels()) return;
  for (const Picture& picture : kPictures) LoadPicture(game, picture);
}

}  // namespace tolvarin
