#pragma once
// variants.bmp: more pictures of the grounds that fill large areas, so that a fill
// does not repeat every 16 pixels. 2048 x 336: column = character code as in the
// tile sheet; row 3 * style + v - 1 holds variant v (1..3) of that style's picture.
// A code without variants repeats its own picture there. Below them, from y 240, the
// canopies (canopy.h) side by side, 96 pixels each, in the order grounds.txt names them.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kVariantRows = 3;

// Variant v (1..3) of the picture of code in style.
Image MakeVariant(int code, int style, int v);

Image MakeVariantSheet();

}  // namespace tolvarin::art
