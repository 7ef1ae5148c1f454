/*
 * Enlarges a frame by writing each source row once, stretched sideways, then copying that row
 * downwards.
 */
#include "fronts/sdl/pixel_scaler.h"

#include <cstring>

namespace tolvarin {

void ScaleFrameInto(const Surface& frame, const FrameRect& fit, uint32_t* pixels, int pitchPixels) {
  const int f = fit.factor;
  // A factor below 1 or an invalid frame leaves the target untouched.
  if (f < 1 || !frame.valid()) return;
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* src = &frame.pixels[static_cast<std::size_t>(y) * frame.width];
    // With fit.y 10 and factor 3, source row 2 starts at target row 16.
    uint32_t* first = pixels + static_cast<std::ptrdiff_t>(fit.y + y * f) * pitchPixels + fit.x;
    uint32_t* out = first;
    for (int x = 0; x < frame.width; ++x)
      for (int k = 0; k < f; ++k) *out++ = src[x];
    // The other rows of the square are copies of the first.
    for (int k = 1; k < f; ++k)
      std::memcpy(first + static_cast<std::ptrdiff_t>(k) * pitchPixels, first,
                  static_cast<std::size_t>(frame.width) * f * sizeof(uint32_t));
  }
}

}  // namespace tolvarin
