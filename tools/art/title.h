#pragma once
// The setup dialog's animated title and the program's icon.
#include "art/image.h"

namespace tolvarin::art {

// "title.bmp": kTitleFrames frames of kTitleWidth x kTitleHeight stacked top to bottom, so
// frame f is the rectangle (0, f x kTitleHeight) .. (kTitleWidth, (f + 1) x kTitleHeight).
// Show them in order, one every kTitleFrameMs, and loop.
constexpr int kTitleWidth = 180;
constexpr int kTitleHeight = 40;
constexpr int kTitleFrames = 8;
constexpr int kTitleFrameMs = 120;
Image MakeTitleStrip();

// "tolvarin.png" and "tolvarin-icon.bmp": 64 x 64; black is transparent (the PNG stores it as
// alpha 0, the BMP needs a black colour key).
constexpr int kIconSize = 64;
Image MakeIcon();

}  // namespace tolvarin::art
