#pragma once
// The window players see: full screen on the desktop's mode or a resizable
// window. The finished 640 x 480 frame is uploaded as it is and scaled by a whole
// factor, by the graphics card or, without one, here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "fronts/sdl/sdl_event_pump.h"
#include "fronts/sdl/sdl_options.h"
#include "platform/video.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace tolvarin {

class SdlVideo : public Video {
 public:
  explicit SdlVideo(const SdlOptions& options);
  ~SdlVideo() override;
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // Makes the hidden game window and what draws into it, once SDL's video is up;
  // false with the reason.
  bool create(std::string& error);
  // Why the window did not open at the size in the player's settings; empty when it did.
  const std::string& sizeNote() const { return sizeNote_; }
  // The focus and the window's state arrive as events, which the input side takes in.
  void setEventPump(SdlEventPump& events) { events_ = &events; }

  bool openDisplay() override;
  void closeDisplay() override;
  bool exclusiveModeActive() override;
  bool gammaSupported() override { return true; }  // the ramp is a lookup on the way to the screen
  void present(const Surface& frame, const GammaRamp& ramp) override;
  bool wantsPixels() override { return true; }

  bool fullScreen() const { return fullScreen_; }
  // Switches between full screen and the window (Alt+Enter does it too).
  void toggleFullScreen();
  // Whether the player switched between full screen and the window.
  bool fullScreenToggled() const { return toggled_; }
  // The window's size when it is not full screen.
  bool windowSize(int& width, int& height) const;
  // What the window shows now, at its own size (screenshots and tests).
  bool readScreen(Surface& out);
  // Writes the last presented frame as a PNG into the screenshot folder; the
  // path, or empty after a message on standard error. The window's caption
  // names the file (or the failure) for two seconds.
  std::string saveScreenshot();
  // The clock the caption's notes run on, in milliseconds; SDL's ticks unless set.
  void setClock(std::function<uint64_t()> nowMs) { nowMs_ = std::move(nowMs); }

  // What the input side needs of the window: its id (events name it), whether
  // a point of it is inside, and what the desktop did to it (an SDL_WINDOWEVENT_*).
  uint32_t windowId() const;
  bool contains(int x, int y) const;
  void windowChanged(uint8_t what);
  // The renderer lost its textures' pixels: the last frame is uploaded again.
  void restoreFrame();
  // Puts the plain caption back once a note's time is up (every pump of events
  // checks, so a note ends on time during a hold of the game too).
  void expireCaptionNote();
  // The window while it is shown, for the boxes it owns; null otherwise.
  SDL_Window* shownWindow() const { return displayOpen_ ? window_ : nullptr; }

 private:
  std::string sizeNote_;
  // Shows the last uploaded frame again (after a resize, a mode switch or a reset).
  void redraw();
  // The same without a renderer: the frame scaled straight into the window.
  void redrawSurface();
  bool ensureTexture(int width, int height);
  // A note after the game's name in the caption, until its time is up; the
  // frame and the game never see it.
  void showCaptionNote(const std::string& note);
  uint64_t nowMs() const;

  SdlOptions options_;
  SdlEventPump* events_ = nullptr;
  std::function<uint64_t()> nowMs_;
  std::optional<uint64_t> captionNoteEndsMs_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0;
  int textureH_ = 0;
  bool haveFrame_ = false;
  // Without a renderer: the window picture last drawn, and whether it needs all redrawn.
  const void* lastScreen_ = nullptr;
  int lastScreenW_ = 0;
  int lastScreenH_ = 0;
  bool surfaceStale_ = true;
  Surface shown_;    // the last frame as uploaded, the ramp applied
  Surface scratch_;  // the frame being presented, before it is known to differ
  bool fullScreen_ = true;
  bool displayOpen_ = false;
  bool focusLost_ = false;
  bool minimised_ = false;
  bool toggled_ = false;
};

}  // namespace tolvarin
