#include "fronts/sdl/sdl_video.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include "fronts/sdl/pixel_scaler.h"
#include "fronts/sdl/renderer_choice.h"
#include "fronts/sdl/screenshot.h"
#include "fronts/sdl/window_scaler.h"
#include "fronts/sdl/window_size.h"
#include "platform/media/gamma_lookup.h"

namespace tolvarin {
namespace {

constexpr int kFrameW = 640;
constexpr int kFrameH = 480;
constexpr int kWindowFactor = 2;
constexpr const char* kCaption = "Tolvarin";
constexpr uint64_t kCaptionNoteMs = 2000;

// A renderer whose drawing the processor does: OpenGL on a software rasteriser.
bool DrawnInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  // The renderer's context is current: ask it who draws.
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && IsSoftwareGl(reinterpret_cast<const char*>(name));
}

}  // namespace

SdlVideo::SdlVideo(const SdlOptions& options) : options_(options), fullScreen_(!options.windowed) {}

SdlVideo::~SdlVideo() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlVideo::create(std::string& error) {
  // The window opens at twice the frame, or smaller on a desktop too small for that.
  int factor = kWindowFactor;
  SDL_Rect usable;
  std::optional<WindowSize> desktop;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    factor = std::clamp(FitFrame(usable.w, usable.h).factor, 1, kWindowFactor);
    desktop = WindowSize{usable.w, usable.h};
  }
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The player's own size, when the settings have one.
  WindowSize size{kFrameW * factor, kFrameH * factor};
  if (options_.windowWidth > 0 && options_.windowHeight > 0) {
    const BoundedWindowSize bounded = BoundWindowSize({options_.windowWidth, options_.windowHeight}, desktop);
    size = bounded.size;
    sizeNote_ = bounded.note;
  }
  window_ = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kFrameW / 2, kFrameH / 2);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // No vsync: the game keeps its own 60 turns per second on any monitor. A
  // graphics card scales the frame; without one the frame is scaled here and
  // copied straight to the window, which costs a fraction of emulated OpenGL.
  // A renderer named in SDL_RENDER_DRIVER is used as asked.
  const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  renderer_ = SDL_CreateRenderer(window_, -1, driverNamed ? 0 : SDL_RENDERER_ACCELERATED);
  if (renderer_ && !driverNamed && DrawnInSoftware(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_) {
    if (!ensureTexture(kFrameW, kFrameH)) {
      error = SDL_GetError();
      return false;
    }
  } else {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) {
      error = SDL_GetError();
      return false;
    }
  }
  return true;
}

bool SdlVideo::ensureTexture(int width, int height) {
  if (texture_ && textureW_ == width && textureH_ == height) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // 32-bit 0x00RRGGBB, exactly the layout of a Surface's pixels.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  textureW_ = texture_ ? width : 0;
  textureH_ = texture_ ? height : 0;
  haveFrame_ = false;
  return texture_ != nullptr;
}

bool SdlVideo::windowSize(int& width, int& height) const {
  if (!window_ || fullScreen_) return false;
  SDL_GetWindowSize(window_, &width, &height);
  return width > 0 && height > 0;
}

std::string SdlVideo::saveScreenshot() {
  const std::string folder = options_.screenshotDir.empty() ? ScreenshotFolder() : options_.screenshotDir;
  std::string error;
  const std::string path = SaveScreenshot(haveFrame_ ? shown_ : Surface(), folder, std::time(nullptr), error);
  if (path.empty()) {
    std::fprintf(stderr, "tolvarin: no screenshot: %s\n", error.c_str());
    showCaptionNote("no screenshot: " + error);
  } else {
    showCaptionNote(std::filesystem::path(path).filename().string() + " saved");
  }
  return path;
}

uint64_t SdlVideo::nowMs() const {
  return nowMs_ ? nowMs_() : SDL_GetTicks64();
}

void SdlVideo::showCaptionNote(const std::string& note) {
  if (!window_) return;
  SDL_SetWindowTitle(window_, (std::string(kCaption) + " \u2014 " + note).c_str());
  captionNoteEndsMs_ = nowMs() + kCaptionNoteMs;
}

void SdlVideo::expireCaptionNote() {
  if (!captionNoteEndsMs_ || nowMs() < *captionNoteEndsMs_) return;
  captionNoteEndsMs_.reset();
  if (window_) SDL_SetWindowTitle(window_, kCaption);
}

void SdlVideo::toggleFullScreen() {
  if (!window_) return;
  fullScreen_ = !fullScreen_;
  toggled_ = true;
  SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  // Focus and minimising only matter in full screen; start that state afresh.
  focusLost_ = false;
  minimised_ = false;
  surfaceStale_ = true;
  redraw();
}

uint32_t SdlVideo::windowId() const {
  return window_ ? SDL_GetWindowID(window_) : 0;
}

bool SdlVideo::contains(int x, int y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return x >= 0 && y >= 0 && x < w && y < h;
}

void SdlVideo::windowChanged(uint8_t what) {
  switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusLost_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLost_ = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      surfaceStale_ = true;
      redraw();
      break;
    default:
      break;
  }
}

void SdlVideo::restoreFrame() {
  if (texture_ && haveFrame_) {
    SDL_UpdateTexture(texture_, nullptr, shown_.pixels.data(), shown_.width * 4);
    redraw();
  }
}

bool SdlVideo::openDisplay() {
  if (!window_) return false;
  if (displayOpen_) return true;
  if (events_) events_->forgetPadPresses();  // those that worked the setup dialog
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
  displayOpen_ = true;
  surfaceStale_ = true;
  redraw();
  return true;
}

void SdlVideo::closeDisplay() {
  if (!window_ || !displayOpen_) return;
  SDL_HideWindow(window_);
  SDL_ShowCursor(SDL_ENABLE);
  displayOpen_ = false;
  focusLost_ = false;
  minimised_ = false;
}

bool SdlVideo::exclusiveModeActive() {
  // The focus as it is now: the events that change it may still be waiting.
  if (events_) events_->pumpEvents();
  // Also while the display is away and nothing is presented.
  expireCaptionNote();
  const bool pauses = fullScreen_ || options_.pauseOnFocusLoss;
  if (!displayOpen_ || !pauses) return true;
  return !focusLost_ && !minimised_;
}

void SdlVideo::present(const Surface& frame, const GammaRamp& ramp) {
  if (!window_ || !frame.valid()) return;
  // Every frame, an unchanged one too, so the note goes without a key pressed.
  expireCaptionNote();
  ApplyRamp(frame, ramp, scratch_);
  // An unchanged frame is already on the screen: most turns of a player
  // standing still cost no upload and no scaling.
  if (haveFrame_ && scratch_.width == shown_.width && scratch_.height == shown_.height &&
      scratch_.pixels == shown_.pixels)
    return;
  std::swap(shown_, scratch_);
  if (renderer_) {
    if (!ensureTexture(shown_.width, shown_.height)) return;
    if (SDL_UpdateTexture(texture_, nullptr, shown_.pixels.data(), shown_.width * 4) != 0) return;
  }
  haveFrame_ = true;
  redraw();
}

void SdlVideo::redraw() {
  if (!renderer_) {
    redrawSurface();
    return;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (haveFrame_) {
    const FrameRect fit = FitFrame(w, h, textureW_, textureH_);
    const SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

void SdlVideo::redrawSurface() {
  SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!screen) return;
  // The black around the frame is drawn only when the window's picture is new;
  // otherwise only the frame's own rectangle changes.
  const bool whole =
      surfaceStale_ || screen != lastScreen_ || screen->w != lastScreenW_ || screen->h != lastScreenH_;
  if (whole) SDL_FillRect(screen, nullptr, 0);
  const FrameRect fit = FitFrame(screen->w, screen->h, shown_.width, shown_.height);
  SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
  if (haveFrame_ && fit.w > 0) {
    if (fit.factor >= 1 && screen->format->format == SDL_PIXELFORMAT_RGB888) {
      if (SDL_LockSurface(screen) != 0) return;
      ScaleFrameInto(shown_, fit, static_cast<uint32_t*>(screen->pixels), screen->pitch / 4);
      SDL_UnlockSurface(screen);
    } else if (SDL_Surface* src =
                   SDL_CreateRGBSurfaceWithFormatFrom(shown_.pixels.data(), shown_.width, shown_.height, 32,
                                                      shown_.width * 4, SDL_PIXELFORMAT_RGB888)) {
      SDL_BlitScaled(src, nullptr, screen, &dst);
      SDL_FreeSurface(src);
    }
  }
  if (whole || !haveFrame_)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, &dst, 1);
  surfaceStale_ = false;
  lastScreen_ = screen;
  lastScreenW_ = screen->w;
  lastScreenH_ = screen->h;
}

bool SdlVideo::readScreen(Surface& out) {
  if (!renderer_) {
    SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888 || SDL_LockSurface(screen) != 0)
      return false;
    out = Surface(screen->w, screen->h);
    for (int y = 0; y < screen->h; ++y)
      std::memcpy(&out.pixels[static_cast<std::size_t>(y) * screen->w],
                  static_cast<const char*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch,
                  static_cast<std::size_t>(screen->w) * 4);
    SDL_UnlockSurface(screen);
    return true;
  }
  int w = 0, h = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  out = Surface(w, h);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, out.pixels.data(), w * 4) == 0;
}

}  // namespace tolvarin
