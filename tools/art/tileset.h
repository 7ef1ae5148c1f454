#pragma once
// The tile set "tileset.bmp": 128 columns (character codes) by 10 rows (tile styles).
#include "art/image.h"

namespace tolvarin::art {

constexpr int kTileColumns = 128;
constexpr int kTileRows = 10;  // rows 5..9 repeat the five styles of rows 0..4

// The 16 x 16 picture of the cell kind with this character code in this style (0..4).
Image MakeTile(int code, int style);

// The whole sheet, 2048 x 160.
Image MakeTileset();

}  // namespace tolvarin::art
