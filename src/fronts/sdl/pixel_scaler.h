#pragma once
// Whole-factor scaling in software, for displays without a graphics processor:
// every frame pixel becomes a factor x factor square, no filtering.
#include <cstdint>

#include "fronts/sdl/window_scaler.h"
#include "platform/surface.h"

namespace tolvarin {

// Writes the frame, scaled by fit.factor (1 or more), into 32-bit pixels at
// (fit.x, fit.y) of a picture whose rows are pitchPixels apart. Only the
// rectangle fit covers is touched.
void ScaleFrameInto(const Surface& frame, const FrameRect& fit, uint32_t* pixels, int pitchPixels);

}  // namespace tolvarin
