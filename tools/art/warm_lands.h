#pragma once
// Pictures for the decoration cells of the warm lands: the Bundirec Grassland's dry
// country and the built storeys of the Nickel Desert Island Towers. Warm-lands style
// only, so no other style changes.
#include "art/image.h"

namespace tolvarin::art {

// The grassland.
constexpr int kWarmDryGrass = 4;
constexpr int kWarmTussock = 5;
constexpr int kWarmCrackedEarth = 6;
constexpr int kWarmPebbles = 7;
constexpr int kWarmRiverSilt = 8;
constexpr int kWarmOasisGrass = 11;
constexpr int kWarmDampSand = 12;
// The towers.
constexpr int kWarmFlagstones = 14;
constexpr int kWarmTerracotta = 15;
constexpr int kWarmMosaic = 16;
constexpr int kWarmWallBase = 17;
constexpr int kWarmDriftedFlags = 21;
constexpr int kWarmCrackedFlags = 22;
constexpr int kWarmChequer = 26;
constexpr int kWarmSandDrift = 127;

// Paints the picture and returns true when the code and style are the warm lands'.
bool PaintWarmLandsTile(Image& t, int code, int style);

}  // namespace tolvarin::art
