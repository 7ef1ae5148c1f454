/*
 * Checks how the window shows the canvas and how the display is set up, refused, lost and
 * regained. The presenting tests give canvas pixels a value that encodes their position, pass blt
 * or Paint to RunFrames, and ask the headless video how many frames came out and which canvas
 * pixels reached the corners. The set-up tests write real picture files into a temporary folder
 * and point dataDir at it. That has to happen before SetUpDisplay or InitSurfaces runs, since
 * those read the files.
 */
#include "shell/present.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "display/display_fixture.h"
#include "display/display_setup.h"
#include "platform/media/bitmap_file.h"
#include "rules/world/pictures.h"
#include "shell/game_loop.h"
#include "state/data_error.h"

namespace tolvarin {
namespace {

using testing::DrawingGame;

// A canvas whose every pixel tells its own position.
void MarkCanvas(Game& game) {
  // The canvas is 672 wide, so x fits in the low twelve bits and never runs into y: pixel (28, 16)
  // holds 16 << 12 | 28.
  for (int y = 0; y < game.Canvas.height; ++y)
    for (int x = 0; x < game.Canvas.width; ++x) game.Canvas.at(x, y) = static_cast<uint32_t>(y << 12 | x);
}

TEST(Present, WindowSlidesWithAStepThatMovedTheView) {
  struct Case {
    Direction facing;
    int stepOffset;
    bool viewMoved;
    int x, y;
  };
  using enum Direction;
  // At rest the window starts at (16, 16), one tile inside the canvas. Left and Up begin a tile
  // further on and come back, 32 - stepOffset, so Left at 4 gives 28; Right and Down start at
  // stepOffset itself. Every direction ends at 16 when the step is complete.
  const Case cases[] = {
      {Left, 4, true, 28, 16}, {Left, 8, true, 24, 16}, {Left, 12, true, 20, 16},  {Left, 16, true, 16, 16},
      {Right, 4, true, 4, 16}, {Right, 8, true, 8, 16}, {Right, 12, true, 12, 16}, {Right, 16, true, 16, 16},
      {Up, 4, true, 16, 28},   {Down, 4, true, 16, 4},  {Left, 4, false, 16, 16},  // the view stayed
  };
  for (const Case& c : cases) {
    DrawingGame d;
    Game& g = d.game;
    MarkCanvas(g);
    g.Moving = true;
    g.ViewMoved = c.viewMoved;
    g.Facing = c.facing;
    g.StepOffset = static_cast<int16_t>(c.stepOffset);
    RunFrames(g, blt(g));
    ASSERT_EQ(d.platform.framesPresented(), 1);
    const Surface& f = d.platform.lastFrame();
    EXPECT_EQ(f.at(0, 0), static_cast<uint32_t>(c.y << 12 | c.x))
        << static_cast<int>(c.facing) << " " << c.stepOffset;
    // The far corner shows that the frame is a plain 640 x 480 cut of the canvas, neither scaled
    // nor wrapped. At the largest offset, 28, it reads column 667, still inside the canvas.
    EXPECT_EQ(f.at(639, 479), static_cast<uint32_t>((c.y + 479) << 12 | (c.x + 639)));
  }
}

TEST(Present, NothingBeforeTheGameIsLoadedAndNothingForAWindowOffTheCanvas) {
  DrawingGame d;
  d.game.Loaded = false;
  RunFrames(d.game, Paint(d.game));
  EXPECT_EQ(d.platform.framesPresented(), 0);
  d.game.Loaded = true;
  d.game.Moving = d.game.ViewMoved = true;
  // With the offsets of the slide test, -20 would start the window at 52 or at -20, so it leaves
  // the 672 x 512 canvas whichever way the player faces.
  d.game.StepOffset = -20;  // a slide past the margin: that frame is not shown
  RunFrames(d.game, blt(d.game));
  EXPECT_EQ(d.platform.framesPresented(), 0);
  d.game.StepOffset = 8;
  RunFrames(d.game, Paint(d.game));
  EXPECT_EQ(d.platform.framesPresented(), 1);
}

TEST(Present, WithoutPixelsFramesAreStillPresented) {
  DrawingGame d;
  d.platform.setWantsPixels(false);
  MarkCanvas(d.game);
  RunFrames(d.game, blt(d.game));
  RunFrames(d.game, blt(d.game));
  EXPECT_EQ(d.platform.framesPresented(), 2);
}

// A data folder with the three pictures, each of a size that can be changed.
class PictureFolder {
 public:
  // The process id keeps test programs that run side by side apart. Within one process the path is
  // the same each time, so two folders must not be alive together: the first to go would delete
  // the other's files.
  PictureFolder()
      : dir_(std::filesystem::temp_directory_path() / ("tolvarin_pictures_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    write("tileset.bmp", 2048, 160);
    write("picme.bmp", 64, 32);
    write("explosion.bmp", 400, 64);
  }
  ~PictureFolder() { std::filesystem::remove_all(dir_); }
  void write(const std::string& name, int w, int h) {
    Surface s(w, h);
    // One marked pixel in the last corner lets a test see that the picture was read to its end and
    // the right way up; the rest stays 0.
    s.at(w - 1, h - 1) = 0x00ABCDEF;
    ASSERT_TRUE(SaveBmp((dir_ / name).string(), s));
  }
  void remove(const std::string& name) { std::filesystem::remove(dir_ / name); }
  std::string dir() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

TEST(Present, SetUpLoadsThePicturesAndSizesTheSurfaces) {
  PictureFolder folder;
  HeadlessPlatform platform;
  Game game(platform);
  game.paths.dataDir = folder.dir();
  SetUpDisplay(game);
  EXPECT_EQ(game.Primary.width, 640);
  EXPECT_EQ(game.Primary.height, 480);
  EXPECT_EQ(game.Canvas.width, 672);
  EXPECT_EQ(game.Canvas.height, 512);
  EXPECT_EQ(game.TileSheet.at(2047, 159), 0x00ABCDEFu);
  EXPECT_EQ(game.SpriteSheet.width, 64);
  EXPECT_EQ(game.ExplosionSheet.width, 400);
  EXPECT_TRUE(game.GammaSupported);
  EXPECT_EQ(game.GammaRamp.green[255], 65535);
}

TEST(Present, MissingOrMisshapenPictureNamesTheFile) {
  struct Case {
    const char* name;
    int w, h;  // 0: the file is missing
    const char* says;
  };
  const Case cases[] = {
      {"tileset.bmp", 0, 0, "the picture does not exist"},
      {"picme.bmp", 64, 16, "64 x 16 pixels; it must be 64 x 32"},
      {"explosion.bmp", 401, 64, "it must be 400 x 64"},
  };
  for (const Case& c : cases) {
    PictureFolder folder;
    if (c.w == 0)
      folder.remove(c.name);
    else
      folder.write(c.name, c.w, c.h);
    HeadlessPlatform platform;
    Game game(platform);
    game.paths.dataDir = folder.dir();
    // InitSurfaces must throw; reaching the line after it is the failure. The error has to carry
    // the full path as well as the reason.
    try {
      InitSurfaces(game);
      ADD_FAILURE() << c.name << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), folder.dir() + "/" + c.name);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(Present, GarbageInAPictureFileIsADataError) {
  PictureFolder folder;
  {
    // The text begins with the BMP signature "BM", so looking at the first two bytes is not enough
    // to reject it. The file is closed before loading, which puts the buffered bytes on disk.
    std::FILE* f = std::fopen((folder.dir() + "/picme.bmp").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("BM this is no picture", f);
    std::fclose(f);
  }
  HeadlessPlatform platform;
  Game game(platform);
  game.paths.dataDir = folder.dir();
  EXPECT_THROW(InitSurfaces(game), DataError);
}

class RefusingDisplay : public HeadlessVideo {
 public:
  bool openDisplay() override { return false; }
};

// The headless front with another display.
Ports WithDisplay(HeadlessPlatform& platform, Video& video) {
  Ports ports = platform.ports();
  // Only the video is exchanged; the other ports remain the platform's. The pointer does not own
  // the display, so the tests declare it before the Game that uses it.
  ports.video = &video;
  return ports;
}

TEST(Present, DisplayThatCannotOpenIsFatal) {
  HeadlessPlatform platform;
  RefusingDisplay display;
  Game game(WithDisplay(platform, display));
  EXPECT_THROW(SetUpDisplay(game), DisplayError);
}

// The display goes away for a few checks, then comes back.
class LosingDisplay : public HeadlessVideo {
 public:
  int awayFor = 0;
  // Each call counts down, so the number of checks matters: awayFor = 3 answers false three times,
  // then true from there on.
  bool exclusiveModeActive() override { return awayFor-- <= 0; }
};

TEST(Present, LostDisplayIsWaitedForAndTheSurfacesRebuilt) {
  PictureFolder folder;
  HeadlessPlatform platform;
  LosingDisplay display;
  display.setWantsPixels(true);
  Game game(WithDisplay(platform, display));
  game.paths.dataDir = folder.dir();
  SetUpDisplay(game);
  game.Loaded = true;
  MarkCanvas(game);
  game.TileSheet.at(0, 0) = 0x111111;
  // Set only after SetUpDisplay, so that the loss falls on the blt below and not on the set-up.
  display.awayFor = 3;
  RunFrames(game, blt(game));
  EXPECT_EQ(display.framesPresented(), 1);
  EXPECT_EQ(platform.sleptMs(), 30) << "three short holds while the display was away";
  EXPECT_FALSE(game.ModeLost);
  EXPECT_EQ(game.TileSheet.at(0, 0), 0u);       // reloaded
  EXPECT_EQ(display.lastFrame().at(5, 5), 0u);  // the fresh canvas holds nothing yet
}

}  // namespace
}  // namespace tolvarin
