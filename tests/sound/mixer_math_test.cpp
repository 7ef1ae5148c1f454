/*
 * Checks how hundredths of a decibel, pans, repeat counts and rates become the numbers a mixer
 * takes. Results are compared as exact integers, so a changed rounding or limit fails here. The
 * tests share no state.
 */
#include "rules/sound/mixer_math.h"

#include <gtest/gtest.h>

#include <climits>

namespace tolvarin {
namespace {

TEST(MixerMath, VolumeFollowsTheDecibelsAndStaysInRange) {
  struct Case {
    int centibels, volume;
  };
  // The volume is 128 x 10^(centibels / 2000), rounded and capped at 128: -480 gives 73.7, so 74.
  const Case cases[] = {
      {7710, 128},                           // the loudest a volume byte can ask for
      {780, 128},                            // key 9: above full, so full
      {0, 128},    {-1, 128},   {-480, 74},  // the start-up volume
      {-1000, 40},                           // the effects' volume, 10 dB down
      {-2160, 11},                           // key 2
      {-3000, 4},                            // key 0: quiet but still heard
      {-6000, 0},  {-10000, 0}, {INT_MIN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MixerVolume(c.centibels), c.volume) << c.centibels;
}

TEST(MixerMath, EveryVolumeKeyGivesTheMusicItsOwnLevel) {
  struct Case {
    int key, volume;
  };
  // v x 42 - 3000 hundredths of a decibel, key 9 (+780) the loudest.
  const Case cases[] = {{0, 2}, {2, 4}, {3, 7}, {4, 11}, {5, 19}, {6, 30}, {7, 49}, {8, 79}, {9, 128}};
  // Starting from 0 also demands that key 0 is heard. Music is scaled so that 780 is full: key 8
  // gives 360, which MixerVolume would cap at 128 like key 9, but here gives 79.
  int previous = 0;
  for (const Case& c : cases) {
    const int centibels = (c.key == 0 ? 0 : c.key * 10) * 42 - 3000;
    const int volume = MusicMixerVolume(centibels);
    EXPECT_EQ(volume, c.volume) << "key " << c.key;
    EXPECT_GT(volume, previous) << "key " << c.key << " sounds like the one below";
    previous = volume;
  }
  EXPECT_EQ(MusicMixerVolume(7710), 128);
  EXPECT_EQ(MusicMixerVolume(INT_MIN), 0);
}

TEST(MixerMath, PanTurnsTheFarSideDown) {
  struct Case {
    int pan;
    PanBytes sides;
  };
  // The near side stays at 255 while the far side drops by the pan: 800 leaves 255 x 10^(-0.4) =
  // 101.5, so 102.
  const Case cases[] = {
      {-10000, {255, 0}}, {-800, {255, 102}}, {0, {255, 255}},     {800, {102, 255}},
      {10000, {0, 255}},  {-20000, {255, 0}}, {INT_MAX, {0, 255}},
  };
  for (const Case& c : cases) {
    const PanBytes got = MixerPan(c.pan);
    EXPECT_EQ(got.left, c.sides.left) << c.pan;
    EXPECT_EQ(got.right, c.sides.right) << c.pan;
  }
}

TEST(MixerMath, RepeatCountsBecomePlayCounts) {
  // Any negative count loops; others gain one for the first playing.
  EXPECT_EQ(MusicPlayCount(-1), kPlayForever);
  EXPECT_EQ(MusicPlayCount(-32768), kPlayForever);
  EXPECT_EQ(MusicPlayCount(0), 1);
  EXPECT_EQ(MusicPlayCount(2), 3);
  EXPECT_EQ(MusicPlayCount(32767), 32768);
  EXPECT_EQ(kPlayOnce, 1);
}

TEST(MixerMath, EffectRateKeepsTheFilesOwnOrAPlayableOne) {
  // Zero keeps the file's rate; other values are held within 100 to 100000.
  EXPECT_EQ(EffectRate(0, 22050), 22050);
  EXPECT_EQ(EffectRate(25000, 22050), 25000);
  EXPECT_EQ(EffectRate(1, 22050), 100);
  EXPECT_EQ(EffectRate(-5, 22050), 100);
  EXPECT_EQ(EffectRate(400000, 22050), 100000);
}

}  // namespace
}  // namespace tolvarin
