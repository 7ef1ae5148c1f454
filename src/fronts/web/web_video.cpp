#include "fronts/web/web_video.h"

#include <SDL2/SDL.h>

#include "platform/media/gamma_lookup.h"

namespace tolvarin {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

}  // namespace

WebVideo::~WebVideo() {
  closeDisplay();
}

bool WebVideo::openDisplay() {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  window_ =
      SDL_CreateWindow("Tolvarin", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
  if (!window_) return false;
  // SDL's software renderer draws the canvas with putImageData: a quarter of the
  // CPU that its WebGL renderer costs where the browser has no GPU, and a frame
  // of the game is copied whole anyway.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (!texture_) return false;
  // The frame's top byte is not alpha: it must not blend.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void WebVideo::closeDisplay() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void WebVideo::present(const Surface& frame, const GammaRamp& ramp) {
  if (!texture_ || frame.width != kWidth || frame.height != kHeight) return;
  ApplyRamp(frame, ramp, tinted_);
  if (SDL_UpdateTexture(texture_, nullptr, tinted_.pixels.data(), tinted_.width * 4) != 0) return;
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  ++framesPresented_;
}

}  // namespace tolvarin
