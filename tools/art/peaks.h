#pragma once
// Pictures for the open ground and the huts' walls of D'boutit Peaks (lower-case
// walls "a" ... "n"), in the cold-highlands style only, so the other highland
// areas keep their looks.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kPeaksScree = 21;
constexpr int kPeaksDrift = 22;
constexpr int kPeaksTrail = 26;
constexpr int kPeaksCairn = 127;
constexpr int kPeaksNeve = '$';

// Paints the picture and returns true when the code and style are the Peaks'.
bool PaintPeaksTile(Image& t, int code, int style);

}  // namespace tolvarin::art
