#pragma once
// The display as the game sees it: a 640 x 480 frame shown through a tint ramp.
#include "platform/surface.h"

namespace tolvarin {

class Video {
 public:
  virtual ~Video() = default;

  virtual bool openDisplay() = 0;
  virtual void closeDisplay() = 0;
  // False while the display is away (minimised, or full screen without focus).
  virtual bool exclusiveModeActive() = 0;
  virtual bool gammaSupported() = 0;
  // Shows a finished 640 x 480 frame; the ramp is applied per channel on the way.
  virtual void present(const Surface& frame, const GammaRamp& ramp) = 0;
  // Whether present() needs real pixels; a headless run without shots skips drawing.
  virtual bool wantsPixels() = 0;
};

}  // namespace tolvarin
