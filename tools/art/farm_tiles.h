#pragma once
// Pictures for the decoration cells of Contraband Farms, in the open-country style
// only: the hay meadow ("9"), the lanes between crop rows (upper-case open-sided
// walls) and the fenced lanes, stalls and pen corners (the lower-case ones).
#include "art/image.h"

namespace tolvarin::art {

constexpr int kFarmHay = '9';

// Paints the farms' picture of this code when it has one in this style; false otherwise.
bool PaintFarmTile(Image& t, int code, int style);

}  // namespace tolvarin::art
