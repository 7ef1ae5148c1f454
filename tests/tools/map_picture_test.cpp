// The whole-map picture: every cell of the map stands where the map has it, drawn
// with its own picture, apart from the cells that a creature, ride or hazard covers
// at the start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "platform/media/bitmap_file.h"
#include "rules/sim/rides_hazards.h"
#include "rules/world/area_table.h"
#include "rules/world/creature_placement.h"
#include "rules/world/pictures.h"
#include "rules/world/world_loader.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

// The shell runs the tool with both its outputs thrown away, so a test learns the result from the
// exit status alone. A tool killed by a signal gives -1, which equals none of the statuses the
// tests expect.
int RunPictureTool(const std::string& arguments) {
  const int raw =
      std::system((std::string(TOLVARIN_MAP_PICTURE_EXE) + " " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// px, py, sx and sy are pixels, not cells: the callers multiply by 16 first. One differing pixel
// of the 256 is enough for false.
bool SameCell(const Surface& picture, int px, int py, const Surface& sheet, int sx, int sy) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (picture.at(px + x, py + y) != sheet.at(sx + x, sy + y)) return false;
  return true;
}

TEST(MapPicture, TheClassicPictureShowsEveryCellInItsPlace) {
  const fs::path out = fs::temp_directory_path() / "tolvarin-map-picture-test.bmp";
  HeadlessPlatform platform;
  Game game(platform);
  game.paths.dataDir = TOLVARIN_BUILD_DATA_DIR;
  game.Primary = Surface(640, 480);
  InitSurfaces(game);
  LoadWorld(game);
  // The town's first map: houses, gardens, the canal, creatures and stones in the streets.
  for (const int map : {0, 71}) {
    // Both maps go into the same file, so a failed run has to end the test here: otherwise map 71
    // would be compared with the picture that map 0 left behind.
    ASSERT_EQ(RunPictureTool("--data " TOLVARIN_BUILD_DATA_DIR " --look classic " + std::to_string(map) +
                             " " + out.string()),
              0);
    Surface picture;
    ASSERT_TRUE(LoadBmp(out.string(), picture));
    ASSERT_EQ(picture.width, kCols * 16);
    ASSERT_EQ(picture.height, kRows * 16);
    std::set<std::pair<int, int>> covered;
    for (const CreatureStart& c : CreatureTable())
      if (c.map == map) covered.insert({static_cast<int>(c.x), static_cast<int>(c.y)});
    for (const TilePos& r :
         {RideAPos(game, 0, static_cast<int16_t>(map)), RideBPos(game, 0, static_cast<int16_t>(map))})
      covered.insert({static_cast<int>(r.X), static_cast<int>(r.Y)});
    // MoveHazards is handed nothing but the game, so the map and frame 0 are set before the call.
    game.CurMap = map;
    game.FrameCount = 0;
    MoveHazards(game);
    for (const TilePos& h : game.Hazards) covered.insert({static_cast<int>(h.X), static_cast<int>(h.Y)});
    const int style = AreaFor(map)->tileStyle;
    int wrong = 0;
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        if (covered.count({col, row})) continue;
        const unsigned code = game.Tiles.first(map, row, col);
        if (code >= 128) continue;
        // A floor cell may show either of its two pictures: the load picks them by the seed.
        const bool floor = code == '0' || code == '6';
        // The sheet has a column of 16 pixels for a tile code and a row of 16 for a style: code
        // '4' (52) in style 2 is cut from x 832, y 32.
        const bool same =
            floor ? SameCell(picture, col * 16, row * 16, game.TileSheet, '0' * 16, style * 16) ||
                        SameCell(picture, col * 16, row * 16, game.TileSheet, '6' * 16, style * 16)
                  : SameCell(picture, col * 16, row * 16, game.TileSheet, static_cast<int>(code) * 16,
                             style * 16);
        // Differing cells are counted and judged once a map, so a shifted picture gives one
        // failure and not thousands.
        wrong += same ? 0 : 1;
      }
    EXPECT_EQ(wrong, 0) << "map " << map;
  }
  fs::remove(out);
}

TEST(MapPicture, ABadCommandLineIsRefused) {
  for (const char* arguments :
       {"", "--data " TOLVARIN_BUILD_DATA_DIR " 71", "--data " TOLVARIN_BUILD_DATA_DIR " 105 x.bmp",
        "--data " TOLVARIN_BUILD_DATA_DIR " --look round 1 x.bmp",
        "--data " TOLVARIN_BUILD_DATA_DIR " 7x x.bmp"})
    EXPECT_EQ(RunPictureTool(arguments), 2) << arguments;
  // A well-formed command line whose data folder does not exist ends with 3, apart from the 2 of a
  // wrong command line.
  EXPECT_EQ(RunPictureTool("--data /nonexistent 1 /tmp/tolvarin-map-picture-missing.bmp"), 3);
}

}  // namespace
}  // namespace tolvarin
