#pragma once
// Pictures for the open ground of D'boutit Peaks, in the cold-highlands style only,
// so the other highland areas keep their looks.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kPeaksScree = 21;
constexpr int kPeaksDrift = 22;
constexpr int kPeaksTrail = 26;
constexpr int kPeaksCairn = 127;

// Paints the picture and returns true when the code and style are the Peaks'.
bool PaintPeaksTile(Image& t, int code, int style);

}  // namespace tolvarin::art
