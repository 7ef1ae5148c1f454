#pragma once
// Pictures for the frozen tarns of the high D'boutit Peaks, in the cold-highlands
// style only, so the other areas keep their season marker and their own "~".
#include "art/image.h"

namespace tolvarin::art {

constexpr int kPeaksTarn = '~';
constexpr int kPeaksShingle = '&';

// Paints the picture and returns true when the code and style are the high Peaks'.
bool PaintPeaksHighTile(Image& t, int code, int style);

}  // namespace tolvarin::art
