#pragma once
// Pictures of the Bundirec Grassland's own decoration, in the warm-lands style only,
// so the towers that share the style keep their looks.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kGrasslandTrodden = '$';

// Paints the picture and returns true when the code and style are the grassland's.
bool PaintGrasslandTile(Image& t, int code, int style);

}  // namespace tolvarin::art
