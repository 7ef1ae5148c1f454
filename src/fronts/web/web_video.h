#pragma once
// The browser's display: the page's canvas at 640 x 480 through an SDL streaming
// texture; the page scales the canvas by whole factors.
#include "platform/surface.h"
#include "platform/video.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace tolvarin {

class WebVideo : public Video {
 public:
  WebVideo() = default;
  WebVideo(const WebVideo&) = delete;
  WebVideo& operator=(const WebVideo&) = delete;
  ~WebVideo() override;

  bool openDisplay() override;
  void closeDisplay() override;
  bool exclusiveModeActive() override { return true; }
  bool gammaSupported() override { return true; }
  void present(const Surface& frame, const GammaRamp& ramp) override;
  bool wantsPixels() override { return true; }

  int framesPresented() const { return framesPresented_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Surface tinted_;
  int framesPresented_ = 0;
};

}  // namespace tolvarin
