#pragma once
// The seam between the game's rules and the outside world. The rules never call
// SDL or the operating system: everything they need from outside goes through here.
// The SDL implementation serves players; the headless one serves tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "platform/virtual_key.h"

namespace tolvarin {

// Close: the player closed the window; the game quits as with its own quit.
enum class WindowEventType { KeyPress, KeyDown, Click, Paint, Close };

struct WindowEvent {
  WindowEventType type = WindowEventType::Paint;
  int code = 0;  // character code for KeyPress, virtual-key code for KeyDown
};

enum class MessageIcon { None, Information, Question, Exclamation, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

class Platform {
 public:
  virtual ~Platform() = default;

  // Input: whether a key (a virtual-key code, KeyCode of a VirtualKey) is down right now.
  virtual bool isKeyHeld(int keyCode) = 0;
  // The next pending window event, if any. Only the game's event pump calls this.
  virtual std::optional<WindowEvent> nextWindowEvent() = 0;

  // Called by the main loop around every turn: the window paces the game here,
  // the headless run feeds its script and stops when the run is complete.
  virtual void turnBegins(int turn) = 0;
  virtual void turnEnds(int turn) = 0;
  // The pace of the game, kept by whoever drives it: the next frame or turn may
  // start once these return (the window keeps 60 a second, headless does not wait).
  virtual void paceFrame() = 0;
  virtual void paceTurn() = 0;

  // Time and the outside world.
  virtual void sleepMs(int ms) = 0;
  virtual uint32_t clockSeed() = 0;
  virtual void beep() = 0;

  // Modal boxes.
  virtual MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                   MessageIcon icon) = 0;
  // A single-line input box; cancelling gives an empty answer.
  virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;
  // The game is over: the final message has been shown and the run ends.
  virtual void gameEnded(int reason, std::string_view message) = 0;
  // A fault the player should be able to look up later (a save that failed, and
  // why): written where the player's front keeps such things.
  virtual void reportProblem(std::string_view message) = 0;

  // Display.
  virtual bool openDisplay() = 0;
  virtual void closeDisplay() = 0;
  virtual bool exclusiveModeActive() = 0;
  virtual bool gammaSupported() = 0;
  // Shows a finished 640 x 480 frame; the ramp is applied per channel on the way.
  virtual void present(const Surface& frame, const GammaRamp& ramp) = 0;
  // Whether present() needs real pixels; a headless run without shots skips drawing.
  virtual bool wantsPixels() = 0;
  // Loads a BMP file; false when it is missing or unreadable.
  virtual bool loadBitmap(const std::string& path, Surface& out) = 0;
  // Draws Latin-1 text with its top-left corner at (x, y), transparent background.
  virtual void drawText(Surface& target, int x, int y, std::string_view latin1, uint32_t rgb) = 0;
  // The window takes no input while a scroll transition runs.
  virtual void setWindowEnabled(bool enabled) = 0;

  // Music: one piece at a time. Volumes are in hundredths of a decibel.
  virtual void musicLoad(const std::string& path) = 0;
  virtual void musicSetRepeats(int repeats) = 0;
  virtual void musicPlay() = 0;
  virtual void musicStop() = 0;
  virtual void musicClose() = 0;
  virtual void musicSetVolume(int centibels) = 0;

  // Sound effects: three slots; loading a slot cuts what it was playing.
  virtual void soundInit() = 0;
  virtual void soundLoad(const std::string& path, int slot) = 0;
  virtual void soundPlay(int slot, int flags, int volume, int frequency, int pan) = 0;
};

}  // namespace tolvarin
