#include <gtest/gtest.h>

#include <filesystem>

#include "display/display_fixture.h"
#include "display/draw.h"
#include "rules/view/tint.h"
#include "shell/game_loop.h"
#include "shell/present.h"

namespace tolvarin {
namespace {

using testing::DrawingGame;

// The saved ramp set to one value at entry i.
void SavedEntry(Game& game, int i, uint16_t level) {
  game.SavedRamp.red[i] = game.SavedRamp.green[i] = game.SavedRamp.blue[i] = level;
}

TEST(Tint, RampArithmeticRoundsHalvesToEven) {
  struct Case {
    int16_t r, g, b;
    uint16_t saved;
    uint16_t wantR, wantG, wantB;
  };
  const Case cases[] = {
      {-20, -18, -20, 40000, 32000, 32800, 32000},
      {10, 10, 10, 0, 6554, 6554, 6554},  // 6553.5
      {0, -100, 100, 12345, 12345, 0, 65535},
      {30, -38, 1, 65535, 65535, 40632, 65535},  // 65535 * 0.62 = 40631.7
      {-50, 50, -1, 1, 0, 32768, 1},             // 0.5 -> 0 (even); 0.99 -> 1
      {-50, 0, 0, 3, 2, 3, 3},                   // 1.5 -> 2
  };
  for (const Case& c : cases) {
    DrawingGame d;
    SavedEntry(d.game, 7, c.saved);
    SetGamma(d.game, c.r, c.g, c.b);
    EXPECT_EQ(d.game.GammaRamp.red[7], c.wantR) << c.r << " on " << c.saved;
    EXPECT_EQ(d.game.GammaRamp.green[7], c.wantG) << c.g << " on " << c.saved;
    EXPECT_EQ(d.game.GammaRamp.blue[7], c.wantB) << c.b << " on " << c.saved;
  }
}

TEST(Tint, IsComputedFromTheSavedRampAndZeroRestoresIt) {
  DrawingGame d;
  Game& g = d.game;
  SetGamma(g, -20, 30, 5);
  SetGamma(g, -20, 30, 5);                 // tints do not accumulate
  EXPECT_EQ(g.GammaRamp.red[100], 20560);  // 25700 * 0.8
  SetGamma(g, 0, 0, 0);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(g.GammaRamp.blue[i], i * 257);
  // Out-of-range values stay within the ramp's levels.
  SetGamma(g, -300, 300, 0);
  EXPECT_EQ(g.GammaRamp.red[200], 0);
  EXPECT_EQ(g.GammaRamp.green[0], 65535);
  // Without gamma support the ramp is never changed.
  g.GammaSupported = false;
  SetGamma(g, -50, -50, -50);
  EXPECT_EQ(g.GammaRamp.red[255], 0);
}

TEST(Banner, ShowsTheStripForOneSecondThenTheTint) {
  DrawingGame d;
  Game& g = d.game;
  g.Primary.pixels.assign(g.Primary.pixels.size(), 0x404040);  // the last presented frame
  g.Banner = "Jusk Hills Zone";
  SetGMColors(g, -20, 0, 0);
  EXPECT_EQ(g.GammaRamp.red[255], 65535);  // nothing changes before the banner
  g.State = DisplayState::Banner;
  RunFrames(g, ShowBanner(g));
  EXPECT_EQ(g.State, DisplayState::Play);
  EXPECT_EQ(d.platform.sleptMs(), 1000);
  ASSERT_EQ(d.platform.framesPresented(), 1);
  const Surface& f = d.platform.lastFrame();
  // The banner frame itself still has the old ramp.
  EXPECT_EQ(f.at(320, 100), 0x404040u);
  EXPECT_EQ(f.at(0, 464), kWhite);    // outline
  EXPECT_EQ(f.at(599, 479), kWhite);  // outline, right and bottom exclusive
  EXPECT_EQ(f.at(600, 470), 0x404040u);
  EXPECT_EQ(f.at(590, 470), kBlack);  // the strip past the text
  EXPECT_EQ(f.at(320, 463), 0x404040u);
  if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
    int lit = 0;
    for (int y = 465; y < 479; ++y)
      for (int x = 1; x < 150; ++x) lit += f.at(x, y) != kBlack;
    EXPECT_GT(lit, 50);  // the text is there
  }
  EXPECT_EQ(g.GammaRamp.red[255], 52428);  // then the tint: 65535 * 0.8
  EXPECT_EQ(g.GammaRamp.green[255], 65535);
}

TEST(Banner, DoesNothingOutsideState5AndStillPresentsWithoutPixels) {
  DrawingGame d;
  d.game.State = DisplayState::Play;
  RunFrames(d.game, ShowBanner(d.game));
  EXPECT_EQ(d.platform.framesPresented(), 0);
  EXPECT_EQ(d.platform.sleptMs(), 0);

  d.platform.setWantsPixels(false);
  d.game.State = DisplayState::Banner;
  d.game.Tint = {10, 10, 10};
  RunFrames(d.game, ShowBanner(d.game));
  EXPECT_EQ(d.game.State, DisplayState::Play);
  EXPECT_EQ(d.platform.framesPresented(), 1);
  EXPECT_EQ(d.platform.sleptMs(), 1000);
  EXPECT_EQ(d.game.GammaRamp.red[0], 6554);
}

}  // namespace
}  // namespace tolvarin
