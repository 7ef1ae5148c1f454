#pragma once
// The tint reaches the screen as a per-channel lookup on every presented frame:
// the output level of an input level i is the ramp's entry i >> 8.
#include "platform/surface.h"

namespace tolvarin {

void ApplyRamp(const Surface& in, const GammaRamp& ramp, Surface& out);

}  // namespace tolvarin
