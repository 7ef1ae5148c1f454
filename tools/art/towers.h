#pragma once
// Pictures of the Nickel Desert Island Towers' own cells in the warm-lands style: the
// built walls of the storeys (the wall letters), the carpets and the garden gravel.
#include "art/image.h"

namespace tolvarin::art {

// Paints the picture and returns true when the code and style are the towers'.
bool PaintTowersTile(Image& t, int code, int style);

}  // namespace tolvarin::art
