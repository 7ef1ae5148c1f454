// The shaped look with the pictures the art tool draws: what it adds to a frame,
// and that a changed cell takes its edges along in the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "display/shaped_ground.h"
#include "display/viewport.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "platform/media/bitmap_file.h"
#include "rules/view/tint.h"
#include "rules/world/pictures.h"
#include "shell/game_loop.h"
#include "shell/present.h"
#include "state/data_error.h"
#include "state/swap_text.h"

namespace tolvarin {
namespace {

constexpr int kMap = 0;

struct ShapedGame {
  HeadlessPlatform platform;
  Game game{platform};
  explicit ShapedGame(Look look) {
    platform.setWantsPixels(true);
    game.paths.dataDir = TOLVARIN_BUILD_DATA_DIR;
    game.Ground.look = look;
    game.Primary = Surface(640, 480);
    InitSurfaces(game);
    game.GammaSupported = true;
    SetupGamma(game);
    game.Loaded = true;
    game.CurMap = kMap;
    game.Player = {-10, -10};  // off the screen, and no rides or hazards: only the ground is drawn
    game.RideA = game.RideB = {-1, -1};
    for (TilePos& h : game.Hazards) h = {-1, -1};
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) game.Tiles.setChar(kMap, y, x, '0');
  }
  // A headless shot: the frame as presented.
  Surface shot() {
    DrawViewport(game, 40, 30, 16, 16, game.TileSheet, game.Canvas);
    RunFrames(game, blt(game));
    return platform.lastFrame();
  }
};

// The 16 x 16 pixels of the screen cell (col, row).
std::vector<uint32_t> ScreenCell(const Surface& frame, int col, int row) {
  std::vector<uint32_t> out;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) out.push_back(frame.at(16 * col + x, 16 * row + y));
  return out;
}

TEST(ShapedLook, ASwitchedCellTakesItsShoreAlongInTheNextFrame) {
  ShapedGame plain(Look::Shaped);
  const Surface grass = plain.shot();

  ShapedGame g(Look::Shaped);
  // A pond of three by three cells at screen cells 10..12, 8..10.
  for (int y = 8; y <= 10; ++y)
    for (int x = 10; x <= 12; ++x) g.game.Tiles.setChar(kMap, y, x, '2');
  const Surface pond = g.shot();
  // The grass round the pond wears its shore; grass further off does not.
  EXPECT_NE(ScreenCell(pond, 11, 7), ScreenCell(grass, 11, 7)) << "no shore above the pond";
  EXPECT_NE(ScreenCell(pond, 9, 7), ScreenCell(grass, 9, 7)) << "no shore on the pond's outer corner";
  EXPECT_NE(ScreenCell(pond, 13, 9), ScreenCell(grass, 13, 9)) << "no shore right of the pond";
  EXPECT_EQ(ScreenCell(pond, 11, 5), ScreenCell(grass, 11, 5));

  // The cells change as a switch changes them, between two frames.
  for (int y = 8; y <= 10; ++y)
    for (int x = 10; x <= 12; ++x) SwapText(g.game.Tiles, kMap, y, x, "2", "0", true);
  const Surface after = g.shot();
  EXPECT_EQ(after.pixels, grass.pixels) << "a shore stayed behind";
}

TEST(ShapedLook, ChangesOnlyWhatIsDrawn) {
  ShapedGame shaped(Look::Shaped), classic(Look::Classic);
  for (ShapedGame* g : {&shaped, &classic}) {
    for (int x = 5; x <= 30; ++x) g->game.Tiles.setChar(kMap, 12, x, '2');
    for (int y = 3; y <= 20; ++y) g->game.Tiles.setChar(kMap, y, 20, '.');
  }
  const Surface a = shaped.shot(), b = classic.shot();
  EXPECT_NE(a.pixels, b.pixels);
  // Classic draws the tile sheet alone: every screen cell is its picture.
  const Surface& sheet = classic.game.TileSheet;
  for (int col = 0; col < 40; ++col)
    for (int row = 0; row < 30; ++row) {
      const unsigned code = classic.game.Tiles.first(kMap, row, col);
      for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 16; x += 5)
          ASSERT_EQ(b.at(16 * col + x, 16 * row + y), sheet.at(16 * static_cast<int>(code) + x, y))
              << "cell " << col << ", " << row;
    }
  // The rules see the same cells either way.
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      ASSERT_EQ(shaped.game.Tiles.text(kMap, y, x), classic.game.Tiles.text(kMap, y, x));
}

TEST(ShapedLook, FillVariantsAreStableAndMixed) {
  ShapedGame g(Look::Shaped);
  const Surface first = g.shot();
  g.game.Ground.cache.clear();
  EXPECT_EQ(g.shot().pixels, first.pixels) << "the same map draws the same every time";
  // Inside the grass fill the cells are not all the tile sheet's picture.
  int differ = 0;
  for (int col = 2; col < 38; ++col)
    for (int row = 2; row < 28; ++row) {
      bool same = true;
      for (int y = 0; y < 16 && same; ++y)
        for (int x = 0; x < 16 && same; ++x)
          same = first.at(16 * col + x, 16 * row + y) == g.game.TileSheet.at(16 * '0' + x, y);
      differ += !same;
    }
  EXPECT_GT(differ, 100);
  EXPECT_LT(differ, 36 * 26);
}

// The 16 x 16 pixels of sheet at (x, y).
std::vector<uint32_t> SheetCell(const Surface& sheet, int x0, int y0) {
  std::vector<uint32_t> out;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) out.push_back(sheet.at(x0 + x, y0 + y));
  return out;
}

// A wood: trees with a thicket of bushes in it. Inside it every cell shows the piece
// of its canopy its place picks, the pieces side by side as in the canopy, so the
// wood does not repeat every cell; the trees along its edge keep their own picture.
TEST(ShapedLook, AWoodShowsItsCanopyInsideAndItsTreesAlongTheEdge) {
  ShapedGame g(Look::Shaped);
  for (int y = 5; y <= 24; ++y)
    for (int x = 5; x <= 34; ++x) g.game.Tiles.setChar(kMap, y, x, y >= 10 && y <= 14 && x <= 12 ? '#' : '"');
  g.game.Tiles.setChar(kMap, 18, 25, '1');  // a boulder among the trees: they close round it
  const Surface wood = g.shot();
  const GroundLook& look = g.game.Ground;
  ASSERT_TRUE(look.canopies);
  const int trees = look.table.canopy[0]['"'], bushes = look.table.canopy[0]['#'];
  ASSERT_GT(trees, 0);
  ASSERT_GT(bushes, 0);
  ASSERT_NE(trees, bushes);
  const Surface& sheet = g.game.TileSheet;
  for (int col = 5; col <= 34; ++col)
    for (int row = 5; row <= 24; ++row) {
      SCOPED_TRACE(testing::Message() << "cell " << col << ", " << row);
      const unsigned code = g.game.Tiles.first(kMap, row, col);
      if (col == 5 || col == 34 || row == 5 || row == 24) {
        // The grass meets it in a seam: its middle is the tree's own picture.
        for (int y = kEdgeReach; y < 16 - kEdgeReach; ++y)
          for (int x = kEdgeReach; x < 16 - kEdgeReach; ++x)
            ASSERT_EQ(wood.at(16 * col + x, 16 * row + y), sheet.at(16 * static_cast<int>(code) + x, y));
        continue;
      }
      if (code == '1') continue;
      const CanopyPlace at = CanopyPiece(kMap, row, col);
      const int canopy = code == '#' ? bushes : trees;
      const int pieceX = (canopy - 1) * kCanopySize + at.x, pieceY = kCanopyTop + at.y;
      if (std::abs(col - 25) <= 1 && std::abs(row - 18) <= 1) {
        // Beside the boulder: the canopy, but for the seam they meet in.
        for (int y = kEdgeReach; y < 16 - kEdgeReach; ++y)
          for (int x = kEdgeReach; x < 16 - kEdgeReach; ++x)
            ASSERT_EQ(wood.at(16 * col + x, 16 * row + y), look.VariantSheet.at(pieceX + x, pieceY + y));
      } else {
        EXPECT_EQ(ScreenCell(wood, col, row), SheetCell(look.VariantSheet, pieceX, pieceY));
      }
      // The next cell on takes the next piece, wrapping round the canopy.
      const CanopyPlace right = CanopyPiece(kMap, row, col + 1), below = CanopyPiece(kMap, row + 1, col);
      EXPECT_EQ(right.x, (at.x + 16) % kCanopySize);
      EXPECT_EQ(right.y, at.y);
      EXPECT_EQ(below.x, at.x);
      EXPECT_EQ(below.y, (at.y + 16) % kCanopySize);
    }
  // No two cells side by side inside the wood look the same.
  for (int row = 6; row <= 23; ++row)
    for (int col = 6; col < 33; ++col)
      ASSERT_NE(ScreenCell(wood, col, row), ScreenCell(wood, col + 1, row)) << "cell " << col << ", " << row;
}

// A data folder from before the canopies (variants.bmp without them) still draws
// the shaped look, its woods in their tile pictures.
TEST(ShapedLook, VariantsWithoutCanopiesStillLoad) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "tolvarin-canopy-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* name : {"tileset.bmp", "picme.bmp", "explosion.bmp", "grounds.txt", "edges.bmp"})
    fs::copy_file(fs::path(TOLVARIN_BUILD_DATA_DIR) / name, dir / name);
  Surface variants;
  ASSERT_TRUE(LoadBmp(std::string(TOLVARIN_BUILD_DATA_DIR) + "/variants.bmp", variants));
  Surface older(variants.width, kCanopyTop);
  std::copy_n(variants.pixels.begin(), older.pixels.size(), older.pixels.begin());
  ASSERT_TRUE(SaveBmp((dir / "variants.bmp").string(), older));
  HeadlessPlatform platform;
  platform.setWantsPixels(true);
  Game game(platform);
  game.paths.dataDir = dir.string();
  game.Ground.look = Look::Shaped;
  ASSERT_NO_THROW(InitSurfaces(game));
  EXPECT_EQ(game.Ground.look, Look::Shaped);
  EXPECT_TRUE(platform.problems().empty());
  EXPECT_FALSE(game.Ground.canopies);
  ShapedCell cell{kMap, 10, 10, '"', false, {}};
  cell.around.fill('"');
  Surface drawn(16, 16);
  DrawShapedCell(game, cell, game.TileSheet, drawn, 0, 0);
  EXPECT_EQ(SheetCell(drawn, 0, 0), SheetCell(game.TileSheet, 16 * '"', 0));
  fs::remove_all(dir);
}

// The classic look needs none of the shaped look's files; the shaped look names
// the one that is missing.
TEST(ShapedLook, AMissingEdgePictureIsNamedAndTheClassicLookDrawn) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "tolvarin-shaped-look-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* name : {"tileset.bmp", "picme.bmp", "explosion.bmp", "grounds.txt"})
    fs::copy_file(fs::path(TOLVARIN_BUILD_DATA_DIR) / name, dir / name);
  HeadlessPlatform platform;
  platform.setWantsPixels(true);
  Game game(platform);
  game.paths.dataDir = dir.string();
  game.Ground.look = Look::Shaped;
  ASSERT_NO_THROW(InitSurfaces(game));
  EXPECT_EQ(game.Ground.look, Look::Classic);
  ASSERT_EQ(platform.problems().size(), 1u);
  EXPECT_EQ(
      platform.problems()[0],
      (dir / "edges.bmp").string() + ": the picture does not exist; the game is drawn in the classic look");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tolvarin
