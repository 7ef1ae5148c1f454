#pragma once
// The headless display: keeps the last presented frame, tinted, when pixels are wanted.
#include "platform/video.h"

namespace tolvarin {

class HeadlessVideo : public Video {
 public:
  bool openDisplay() override { return true; }
  void closeDisplay() override {}
  bool exclusiveModeActive() override { return true; }
  bool gammaSupported() override { return true; }
  void present(const Surface& frame, const GammaRamp& ramp) override;
  bool wantsPixels() override { return wantsPixels_; }

  void setWantsPixels(bool wants) { wantsPixels_ = wants; }
  const Surface& lastFrame() const { return lastFrame_; }
  int framesPresented() const { return framesPresented_; }

 private:
  Surface lastFrame_;
  int framesPresented_ = 0;
  bool wantsPixels_ = false;
};

}  // namespace tolvarin
