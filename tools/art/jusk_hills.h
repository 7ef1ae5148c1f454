#pragma once
// Tile pictures of the Jusk Hills' own decoration characters.
#include "art/image.h"

namespace tolvarin::art {

// Paints the picture of code in style and returns true when the hills draw it their own way.
bool PaintJuskHillsTile(Image& t, int code, int style);

}  // namespace tolvarin::art
