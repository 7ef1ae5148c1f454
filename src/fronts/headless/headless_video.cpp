/*
 * Counts each presented frame, but applies the ramp and stores the result only when pixels are
 * wanted.
 */
#include "fronts/headless/headless_video.h"

#include "platform/media/gamma_lookup.h"

namespace tolvarin {

void HeadlessVideo::present(const Surface& frame, const GammaRamp& ramp) {
  ++framesPresented_;
  if (!wantsPixels_) return;
  ApplyRamp(frame, ramp, lastFrame_);
}

}  // namespace tolvarin
