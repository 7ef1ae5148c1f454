#include "rules/world/pictures.h"

#include <algorithm>

#include "game/game.h"
#include "game/screen_size.h"
#include "platform/media/bitmap_file.h"
#include "platform/media/regular_file.h"
#include "platform/ports.h"
#include "rules/sound/music.h"
#include "rules/world/ground_kinds_file.h"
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

// The shaped look's pictures: per style three rows of edge masks, four per edge
// shape, three variants of every picture of the tile sheet, and the canopies.
constexpr int kEdgeSheetWidth = 4 * 16 * kEdgeShapeCount;
constexpr int kEdgeSheetHeight = 16 * kGroundStyles * kEdgeRowSets;
constexpr int kVariantSheetHeight = kCanopyTop + kCanopySize;
constexpr const char* kGroundsFile = "grounds.txt";
constexpr std::size_t kMaxGroundsFileBytes = 1024 * 1024;

// oldHeight: a smaller picture an older data folder holds, which loads as well.
Surface LoadSheet(const Game& game, const char* name, int width, int height, int oldHeight = 0) {
  const std::string path = DataFile(game, name);
  Surface loaded;
  if (!LoadBmp(path, loaded) || !loaded.valid()) {
    const std::string problem = RegularFileProblem(path, kMaxBitmapFileBytes);
    throw DataError(path, 0,
                    problem.empty() ? "the picture is not a readable BMP file" : "the picture " + problem);
  }
  if (loaded.width != width || (loaded.height != height && loaded.height != oldHeight))
    throw DataError(path, 0,
                    "the picture is " + std::to_string(loaded.width) + " x " + std::to_string(loaded.height) +
                        " pixels; it must be " + std::to_string(width) + " x " + std::to_string(height));
  return loaded;
}

void LoadGroundLook(Game& game) {
  GroundLook& g = game.Ground;
  const std::string path = DataFile(game, kGroundsFile);
  std::string text;
  const std::string problem = ReadRegularFile(path, kMaxGroundsFileBytes, text);
  if (!problem.empty()) throw DataError(path, 0, "the ground kinds file " + problem);
  g.table = ParseGroundKinds(text, path);
  g.EdgeSheet = LoadSheet(game, "edges.bmp", kEdgeSheetWidth, kEdgeSheetHeight);
  // One without canopies shows a wood's fill in its tile picture.
  g.VariantSheet = LoadSheet(game, "variants.bmp", 2048, kVariantSheetHeight, kCanopyTop);
  g.canopies = g.VariantSheet.height == kVariantSheetHeight;
  g.cache.clear();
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
  if (!loaded || game.video().wantsPixels())
    for (const Picture& picture : kPictures)
      game.*picture.surface = LoadSheet(game, picture.name, picture.width, picture.height);
  // Only the shaped look needs its pictures, and they are read once: the credits
  // call this every frame and draw no ground.
  if (game.Ground.look == Look::Shaped && game.Ground.table.empty()) {
    try {
      LoadGroundLook(game);
    } catch (const DataError& e) {
      // A data folder made before the shaped look, or with its files spoiled, still
      // plays: in the classic look, which needs none of them.
      game.Ground = GroundLook{};
      game.dialogs().reportProblem(std::string(e.what()) + "; the game is drawn in the classic look");
    }
  }
}

}  // namespace tolvarin
