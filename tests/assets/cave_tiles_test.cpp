// The cavern's floor pictures in the underground style: each kind of ground must be
// told apart from the others and from the plain floor, or the patches the map script
// draws would not show.
#include "art/cave_tiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "art/tileset.h"

namespace {

using tolvarin::art::MakeTile;

TEST(CaveTiles, EveryCavernGroundLooksUnlikeTheOthersAndThePlainFloors) {
  constexpr int kUnderground = 2;
  const std::vector<int> grounds = {
      tolvarin::art::kCaveCrystals,
      tolvarin::art::kCaveFlowstone,
      tolvarin::art::kCavePearls,
      tolvarin::art::kCaveGlowMoss,
      tolvarin::art::kCaveStalagmite,
      tolvarin::art::kCaveWetStone,
      tolvarin::art::kCaveCrystalSand,
      tolvarin::art::kCaveBones,
      tolvarin::art::kCaveRunnel,
      '0',
      '%',
      '8',
  };
  for (std::size_t i = 0; i < grounds.size(); ++i)
    for (std::size_t j = i + 1; j < grounds.size(); ++j)
      EXPECT_NE(MakeTile(grounds[i], kUnderground).pixels, MakeTile(grounds[j], kUnderground).pixels)
          << "codes " << grounds[i] << " and " << grounds[j];
}

}  // namespace
