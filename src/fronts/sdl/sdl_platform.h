#pragma once
// The platform that players see: an SDL window (full screen on the desktop's mode
// or a resizable window), the keyboard, the mouse, message boxes and sound. The finished
// 640 x 480 frame is uploaded as it is and scaled by a whole factor.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fronts/input/bindings.h"
#include "fronts/input/input_map.h"
#include "fronts/input/pad_input.h"
#include "fronts/sdl/frame_pacer.h"
#include "fronts/sdl/gamepads.h"
#include "fronts/sdl/sdl_audio.h"
#include "platform/ports.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace tolvarin {

struct SdlOptions {
  bool windowed = false;
  std::optional<uint32_t> seed;  // instead of the clock
  std::optional<int> turns;      // stop after this many turns (tests run the real front for a while)
  int windowWidth = 0;           // the window's size; 0: twice the frame, or what fits the desktop
  int windowHeight = 0;
  bool pauseOnFocusLoss = false;   // also in a window (full screen always pauses)
  std::string screenshotDir = {};  // empty: the pictures folder
  std::string logFile = {};        // empty: the log in the player's state folder
};

class SdlPlatform : public Video, public Audio, public Input, public Dialogs, public Clock {
 public:
  // Opens SDL's video and a hidden game window; null with the reason when the
  // display cannot be used.
  static std::unique_ptr<SdlPlatform> Open(const SdlOptions& options, std::string& error);
  Ports ports() { return PortsOf(*this); }
  operator Ports() { return ports(); }
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool fullScreen() const { return fullScreen_; }
  // Switches between full screen and the window (Alt+Enter does it too).
  void toggleFullScreen();
  // What the window shows now, at its own size (screenshots and tests).
  bool readScreen(Surface& out);
  // Whether a piece is being played now (tests).
  bool musicPlaying() const { return audio_.musicPlaying(); }
  // The volume last set, in hundredths of a decibel; none before the first.
  std::optional<int> musicVolume() const { return musicVolume_; }
  // Whether the player switched between full screen and the window.
  bool fullScreenToggled() const { return toggled_; }
  // The window's size when it is not full screen.
  bool windowSize(int& width, int& height) const;

  // Which keys and buttons do what (the defaults until set).
  void setBindings(const Bindings& bindings);
  // Tests hold keys and controllers of their own here: keyDown answers for SDL
  // key codes, pad for the controllers; null goes back to the real ones.
  void setInputSources(std::function<bool(int key)> keyDown, std::function<PadSnapshot()> pad);
  // What the controllers hold now (the dialogs' navigation reads this).
  PadSnapshot padSnapshot();
  // Writes the last presented frame as a PNG into the screenshot folder; the
  // path, or empty after a message on standard error.
  std::string saveScreenshot();

  bool isKeyHeld(int keyCode) override;
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override;
  void paceFrame() override;
  void paceTurn() override;
  void sleepMs(int ms) override;
  uint32_t clockSeed() override;
  void beep() override;
  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override;
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  void gameEnded(int reason, std::string_view message) override;
  // On standard error and in the log file of the player's state folder.
  void reportProblem(std::string_view message) override;
  bool openDisplay() override;
  void closeDisplay() override;
  bool exclusiveModeActive() override;
  bool gammaSupported() override { return true; }  // the ramp is a lookup on the way to the screen
  void present(const Surface& frame, const GammaRamp& ramp) override;
  bool wantsPixels() override { return true; }
  void setWindowEnabled(bool enabled) override;

  void musicLoad(const std::string& path) override;
  void musicSetRepeats(int repeats) override;
  void musicPlay() override;
  void musicStop() override;
  void musicClose() override;
  void musicSetVolume(int centibels) override;
  void soundInit() override;
  void soundLoad(const std::string& path, int slot) override;
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override;

 private:
  explicit SdlPlatform(const SdlOptions& options);
  bool create(std::string& error);
  // Takes SDL's pending events into the game's queue, handling the window's own.
  void pumpEvents();
  void handle(const SDL_Event& event);
  void queue(WindowEvent event);
  void queuePress(const InputMap::Press& press);
  // Drops the controllers' presses that arrived while a box had them.
  void forgetPadPresses();
  // Shows the last uploaded frame again (after a resize, a mode switch or a reset).
  void redraw();
  // The same without a renderer: the frame scaled straight into the window.
  void redrawSurface();
  bool ensureTexture(int width, int height);
  int64_t nowUs() const;

  SdlOptions options_;
  bool videoStarted_ = false;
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
  bool quitRequested_ = false;
  std::deque<WindowEvent> events_;
  bool dropText_ = false;  // the text of the key just pressed is not the game's
  bool toggled_ = false;
  std::optional<int> musicVolume_;
  InputMap input_;
  std::function<bool(int)> keyDownSource_;
  std::function<PadSnapshot()> padSource_;
  Gamepads pads_;
  FramePacer pacer_;
  FramePacer presentPacer_{60, FramePacer::kFrameLagUs};
  // A disabled window (a scroll between maps) drops what is typed or clicked.
  bool windowEnabled_ = true;
  SdlAudio audio_;  // music, effects and the beep; opens its device on first use
};

}  // namespace tolvarin
