#include "display/viewport.h"

#include <gtest/gtest.h>

#include "display/display_fixture.h"
#include "display/display_setup.h"
#include "display/draw.h"
#include "rules/sim/explosions.h"
#include "shell/game_loop.h"
#include "shell/present.h"

namespace tolvarin {
namespace {

using testing::CreatureColour;
using testing::DrawingGame;
using testing::ExplosionColour;
using testing::kFloor;
using testing::PlayerColour;
using testing::TileColour;
using testing::WaveColour;

// Every cell of map m, column c holds code base + c % 60, so a drawn cell tells its
// column; two bases tell two maps apart.
void FillByColumn(Game& game, int map, int base) {
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) game.Tiles.setChar(map, y, x, static_cast<char>(base + x % 60));
}
void FillByRow(Game& game, int map, int base) {
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) game.Tiles.setChar(map, y, x, static_cast<char>(base + y % 60));
}

void Draw(Game& game) {
  DrawViewport(game, 40, 30, 16, 16, game.TileSheet, game.Canvas);
}

// A frame as the turn makes it: drawn, then the explosions one step on.
void DrawFrame(Game& game) {
  Draw(game);
  AdvanceExplosions(game);
}

TEST(Viewport, MarginsRepeatTheOutermostColumnsAndRows) {
  DrawingGame d;
  Game& g = d.game;
  FillByColumn(g, 0, 1);
  Draw(g);
  EXPECT_EQ(d.cell(0, 5), TileColour(1, 0));  // margin repeats column 0
  EXPECT_EQ(d.cell(1, 5), TileColour(1, 0));
  EXPECT_EQ(d.cell(2, 5), TileColour(2, 0));
  g.ViewX = 80;
  Draw(g);
  EXPECT_EQ(d.cell(40, 5), TileColour(1 + 119 % 60, 0));
  EXPECT_EQ(d.cell(41, 5), TileColour(1 + 119 % 60, 0));

  FillByRow(g, 0, 1);
  g.ViewY = 0;
  Draw(g);
  EXPECT_EQ(d.cell(5, 0), TileColour(1, 0));
  EXPECT_EQ(d.cell(5, 1), TileColour(1, 0));
  g.ViewY = 60;
  Draw(g);
  EXPECT_EQ(d.cell(5, 30), TileColour(1 + 89 % 60, 0));
  EXPECT_EQ(d.cell(5, 31), TileColour(1 + 89 % 60, 0));
}

struct TransitionCase {
  DisplayState state;
  int scrollCount, viewX, viewY;
  int firstShown;  // the new map's column (or row) in canvas cell 1
  bool vertical;
};

TEST(Viewport, TransitionShowsTheNewMapBesideTheOld) {
  const TransitionCase cases[] = {
      {DisplayState::ScrollRight, 45, 80, 0, 0, false},  // columns 0..39 of the new map
      {DisplayState::ScrollLeft, 45, 0, 0, 80, false},   // columns 80..119
      {DisplayState::ScrollDown, 35, 0, 60, 0, true},    // rows 0..29
      {DisplayState::ScrollUp, 35, 0, 0, 60, true},      // rows 60..89
  };
  for (const TransitionCase& c : cases) {
    DrawingGame d;
    Game& g = d.game;
    g.NextMap = 2;  // the map being left
    g.CurMap = 3;   // the map being entered
    if (c.vertical) {
      FillByRow(g, 2, 1);
      FillByRow(g, 3, 64);
    } else {
      FillByColumn(g, 2, 1);
      FillByColumn(g, 3, 64);
    }
    g.State = c.state;
    g.ScrollCount = c.scrollCount;
    g.ViewX = static_cast<uint8_t>(c.viewX);
    g.ViewY = static_cast<uint8_t>(c.viewY);
    Draw(g);
    const int shown = c.vertical ? 30 : 40;
    for (int k = 1; k <= shown; ++k) {
      const uint32_t got = c.vertical ? d.cell(7, k) : d.cell(k, 7);
      ASSERT_EQ(got, TileColour(64 + (c.firstShown + k - 1) % 60, 0))
          << "state " << static_cast<int>(c.state) << " cell " << k;
    }
  }
}

TEST(Viewport, StillStepsShowTheOldMapAndTheNewMapTakesOverTheMargin) {
  DrawingGame d;
  Game& g = d.game;
  g.NextMap = 2;
  g.CurMap = 3;
  FillByColumn(g, 2, 1);
  FillByColumn(g, 3, 64);
  g.State = DisplayState::ScrollRight;
  g.ViewX = 80;
  g.ScrollCount = 5;
  Draw(g);
  EXPECT_EQ(d.cell(1, 3), TileColour(1 + 80 % 60, 0));
  EXPECT_EQ(d.cell(40, 3), TileColour(1 + 119 % 60, 0));
  EXPECT_EQ(d.cell(41, 3), TileColour(64, 0));  // the new map's column 0 waits beside
}

TEST(Viewport, TransitionFromAnOriginAwayFromTheEdgeReadsOnlyWorldCells) {
  DrawingGame d;
  Game& g = d.game;
  FillByColumn(g, 0, 1);
  FillByColumn(g, 104, 64);
  // A left crossing begun with the view at the right edge: the margin would be column 120.
  g.State = DisplayState::ScrollLeft;
  g.CurMap = 0;
  g.NextMap = 0;
  g.ViewX = 80;
  g.ScrollCount = 0;
  Draw(g);
  EXPECT_EQ(d.cell(41, 3), TileColour(1 + 119 % 60, 0));
  // Far past the end of a transition, and with map numbers outside the world.
  g.State = DisplayState::ScrollRight;
  g.ScrollCount = 1000;
  g.NextMap = -1;
  g.CurMap = 500;
  Draw(g);
  EXPECT_EQ(d.cell(20, 3), TileColour(64 + 119 % 60, 0));  // map 104, column 119
}

TEST(Viewport, CellPictureComesFromTheFirstCharacterOnly) {
  DrawingGame d;
  Game& g = d.game;
  g.TileStyle = 2;
  g.Player = {30, 20};  // rides, hazards and the player away from the cells looked at
  g.Tiles.setChar(0, 2, 0, '.');
  g.Tiles.set(0, 2, 1, "?A sign text");
  g.Tiles.set(0, 2, 2, "");
  g.Tiles.setChar(0, 2, 3, static_cast<char>(0xF8));  // no picture beyond code 127
  g.Tiles.setChar(0, 2, 4, '\0');                     // a real character 0 has a picture
  d.game.Canvas.pixels.assign(d.game.Canvas.pixels.size(), 0x123456);
  Draw(g);
  EXPECT_EQ(d.cell(1, 3), TileColour('.', 2));
  EXPECT_EQ(d.cell(2, 3), TileColour('?', 2));
  EXPECT_EQ(d.cell(3, 3), kBlack);
  EXPECT_EQ(d.cell(4, 3), kBlack);
  EXPECT_EQ(d.cell(5, 3), TileColour(0, 2));
}

TEST(Viewport, CreatureScanSkipsTheDeadAndStopsAtTheFirstHigherMap) {
  DrawingGame d;
  Game& g = d.game;
  g.CurMap = 1;
  g.Player = {30, 20};
  g.Creatures[0] = {
      4, 5, 0, Direction::Up, WaveKind::Extinguisher, true, CreatureKind::Turret};  // a lower map: skipped
  g.Creatures[1] = {6, 5, 1, Direction::Up, WaveKind::Extinguisher, false, CreatureKind::Turret};
  g.Creatures[2] = {5, 5, 1, Direction::Right, WaveKind::Extinguisher, true, CreatureKind::Turret};
  g.Creatures[3] = {
      8, 5, 2, Direction::Left, WaveKind::Extinguisher, true, CreatureKind::Turret};  // ends the scan
  g.Creatures[4] = {7, 5, 1, Direction::Down, WaveKind::Extinguisher, true, CreatureKind::Turret};
  Draw(g);
  EXPECT_EQ(d.cell(5, 6), kFloor);  // (4, 5): lower map
  EXPECT_EQ(d.cell(6, 6), CreatureColour(2));
  EXPECT_EQ(d.cell(7, 6), kFloor);  // dead
  EXPECT_EQ(d.cell(8, 6), kFloor);  // after the scan stopped
  // The colour key: the sprite's black corner shows the tile beneath.
  EXPECT_EQ(g.Canvas.at(16 * 6, 16 * 6), kFloor);
  EXPECT_EQ(g.Canvas.at(16 * 6 + 1, 16 * 6), CreatureColour(2));
}

TEST(Viewport, RidesHazardsAndCreaturesOnlyInPlay) {
  DrawingGame d;
  Game& g = d.game;
  g.RideA = {3, 3};
  g.RideB = {-1, -1};
  g.Hazards[0] = {4, 3};
  for (int k = 1; k < kHazardCount; ++k) g.Hazards[k] = {-1, -1};
  g.Creatures[0] = {5, 3, 0, Direction::Left, WaveKind::Extinguisher, true, CreatureKind::Turret};
  Draw(g);
  EXPECT_EQ(d.cell(4, 4), TileColour(1, 0));
  EXPECT_EQ(d.cell(5, 4), TileColour(2, 0));
  EXPECT_EQ(d.cell(6, 4), CreatureColour(0));
  EXPECT_EQ(d.cell(0, 0), TileColour(2, 0));  // absent ones land in the corner margin cell
  g.ViewX = 1;
  Draw(g);
  EXPECT_EQ(d.cell(0, 0), kFloor);  // ... or are dropped
  g.ViewX = 0;
  g.State = DisplayState::ScrollRight;
  g.ScrollCount = 0;
  Draw(g);
  EXPECT_EQ(d.cell(4, 4), kFloor);
  EXPECT_EQ(d.cell(6, 4), kFloor);
}

TEST(Viewport, PlayerSlidesFromTheCellLeft) {
  struct Case {
    Direction facing;
    int stepOffset, dx, dy;
  };
  const Case cases[] = {{Direction::Left, 4, 12, 0},
                        {Direction::Up, 8, 0, 8},
                        {Direction::Right, 12, -4, 0},
                        {Direction::Down, 16, 0, 0}};
  for (const Case& c : cases) {
    DrawingGame d;
    Game& g = d.game;
    g.Player = {10, 10};
    g.Facing = c.facing;
    g.Moving = true;
    g.StepOffset = static_cast<int16_t>(c.stepOffset);
    Draw(g);
    const int x = 16 * 11 + c.dx, y = 16 * 11 + c.dy;
    const int picture = static_cast<int>(c.facing);
    EXPECT_EQ(g.Canvas.at(x, y), kFloor) << picture;  // the transparent corner
    EXPECT_EQ(g.Canvas.at(x + 1, y), PlayerColour(picture)) << picture;
    EXPECT_EQ(g.Canvas.at(x + 15, y + 15), PlayerColour(picture)) << picture;
  }
}

TEST(Viewport, ExplosionShowsEveryPictureAndFreesItselfAfter57Frames) {
  for (const bool pixels : {true, false}) {
    DrawingGame d;
    Game& g = d.game;
    d.platform.setWantsPixels(pixels);
    g.Explosions[0] = {10, 10, 1};
    int shown = 0;
    int perPicture[8] = {};
    for (int frame = 0; frame < 70; ++frame) {
      g.Canvas.pixels.assign(g.Canvas.pixels.size(), 0);
      // Part of it during a scroll transition: the explosion keeps going.
      g.State = frame >= 20 && frame < 30 ? DisplayState::ScrollRight : DisplayState::Play;
      const bool live = g.Explosions[0].Frame > 0;
      DrawFrame(g);
      if (live) ++shown;
      if (pixels) {
        const uint32_t centre = g.Canvas.at(16 * 10 + 24, 16 * 10 + 24);  // cell (X, Y) of the 3 x 3
        for (int p = 0; p < 8; ++p)
          if (centre == ExplosionColour(p)) ++perPicture[p];
      }
    }
    EXPECT_EQ(shown, 57);
    EXPECT_EQ(g.Explosions[0].Frame, 0.0f);
    if (pixels) {
      for (int p = 0; p < 7; ++p) EXPECT_EQ(perPicture[p], 8) << p;
      EXPECT_EQ(perPicture[7], 1);
    }
  }
}

TEST(Viewport, ActiveWavesOfTheMapAreDrawn) {
  DrawingGame d;
  Game& g = d.game;
  g.CurMap = 4;
  g.Waves[0] = {3, 3, 4, Direction::Left, false, WaveKind::Napalm, true};
  g.Waves[1] = {5, 3, 4, Direction::Left, false, WaveKind::ShockWave, false};
  g.Waves[2] = {7, 3, 5, Direction::Left, false, WaveKind::FreezeBeam, true};
  Draw(g);
  EXPECT_EQ(d.cell(4, 4), WaveColour(2));
  EXPECT_EQ(d.cell(6, 4), kFloor);
  EXPECT_EQ(d.cell(8, 4), kFloor);
}

// A whole frame, through presenting and a tint: every screen pixel is the tinted
// colour of the map cell under it.
TEST(Viewport, PresentedFrameMatchesTheTiles) {
  DrawingGame d;
  Game& g = d.game;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) g.Tiles.setChar(0, y, x, static_cast<char>(3 + (x * 7 + y * 3) % 120));
  g.ViewX = 13;
  g.ViewY = 21;
  g.TileStyle = 4;
  g.Player = {-5, -5};  // off the canvas
  SetGamma(g, -20, 10, 0);
  Draw(g);
  RunFrames(g, blt(g));
  const Surface& frame = d.platform.lastFrame();
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 480);
  for (int py = 0; py < 480; ++py)
    for (int px = 0; px < 640; ++px) {
      const int x = 13 + px / 16, y = 21 + py / 16;
      const uint32_t c = TileColour(3 + (x * 7 + y * 3) % 120, 4);
      const uint32_t want = (uint32_t(g.GammaRamp.red[(c >> 16) & 0xFF] >> 8) << 16) |
                            (uint32_t(g.GammaRamp.green[(c >> 8) & 0xFF] >> 8) << 8) |
                            uint32_t(g.GammaRamp.blue[c & 0xFF] >> 8);
      ASSERT_EQ(frame.at(px, py), want) << px << "," << py;
    }
}

}  // namespace
}  // namespace tolvarin
