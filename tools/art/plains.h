#pragma once
// The Initializa Plains' own decoration cells in the open-country style: river banks,
// fields, the farmyard and the old tower's paving.
#include "art/image.h"

namespace tolvarin::art {

// The plains' characters; all are plain walkable cells with no rule of their own.
constexpr int kBankNorth = 4;  // grass with the water beyond its top side
constexpr int kBankSouth = 5;
constexpr int kBankWest = 6;
constexpr int kBankEast = 7;
constexpr int kBankNorthWest = 8;
constexpr int kBankNorthEast = 11;
constexpr int kBankSouthWest = 12;
constexpr int kBankSouthEast = 14;
constexpr int kWheat = 15;
constexpr int kTilledSoil = 16;
constexpr int kFarmyard = 17;
constexpr int kWildflowers = '~';
constexpr int kMossyPaving = 127;

// Paints the plains' picture of this code when it has one in this style; false otherwise.
bool PaintPlainsTile(Image& t, int code, int style);

}  // namespace tolvarin::art
