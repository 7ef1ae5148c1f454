#pragma once
// Canopies: one wrapping picture per wood, larger than a tile, that the shaped look
// shows inside a large fill of trees or bushes instead of the same tile on every cell.
// A fill cell takes the canopy's 16 x 16 piece its place picks, so neighbouring fill
// cells show neighbouring pieces and the wood reads as one mass with crowns of many
// sizes at uneven places.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kCanopySize = 96;  // six cells each way: longer than the eye follows a pattern in a wood

enum class Canopy { None, Crowns, Shrubs, Pines, Junipers };

// Which canopy a large fill of the picture of code in style shows.
Canopy CanopyOf(int style, int code);

// The wrapping kCanopySize x kCanopySize picture of that canopy in style's colours.
Image MakeCanopy(Canopy canopy, int style);

}  // namespace tolvarin::art
