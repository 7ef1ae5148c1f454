#pragma once
// Nojabroq Mountain's own pictures in the cold-highland style: cliff feet, drifts, scree,
// footprints and the thin ice that gives way.
#include "art/image.h"

namespace tolvarin::art {

// Draws the mountain's picture for this code and style into t and says whether it had one.
bool PaintMountainTile(Image& t, int code, int style);

}  // namespace tolvarin::art
