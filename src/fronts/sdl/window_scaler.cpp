#include "fronts/sdl/window_scaler.h"

#include <algorithm>

namespace tolvarin {

FrameRect FitFrame(int outputW, int outputH, int frameW, int frameH) {
  FrameRect r;
  if (outputW <= 0 || outputH <= 0 || frameW <= 0 || frameH <= 0) return r;
  r.factor = std::min(outputW / frameW, outputH / frameH);
  if (r.factor > 0) {
    r.w = frameW * r.factor;
    r.h = frameH * r.factor;
  } else if (static_cast<long long>(outputW) * frameH <= static_cast<long long>(outputH) * frameW) {
    // Too small for the frame even once: keep it whole rather than cut it.
    r.w = outputW;
    r.h = std::max(1, static_cast<int>(static_cast<long long>(outputW) * frameH / frameW));
  } else {
    r.h = outputH;
    r.w = std::max(1, static_cast<int>(static_cast<long long>(outputH) * frameW / frameH));
  }
  r.x = (outputW - r.w) / 2;
  r.y = (outputH - r.h) / 2;
  return r;
}

}  // namespace tolvarin
