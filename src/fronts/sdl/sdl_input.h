#pragma once
// The window's input: SDL's event pump, the keyboard and the controllers as
// they are held now, and the queue of the game's window events. It alone takes
// SDL's events, and hands the window's own (focus, size, Alt+Enter, F12) to the
// video side.
#include <bitset>
#include <deque>
#include <functional>
#include <optional>

#include "fronts/input/bindings.h"
#include "fronts/input/input_map.h"
#include "fronts/input/pad_input.h"
#include "fronts/sdl/sdl_event_pump.h"
#include "fronts/sdl/sdl_video.h"
#include "fronts/sdl_common/gamepads.h"
#include "platform/input.h"
#include "platform/tap_latch.h"

union SDL_Event;

namespace tolvarin {

class SdlInput : public Input, public SdlEventPump {
 public:
  // turns: the run stops after this many (tests run the real front for a while).
  SdlInput(SdlVideo& video, std::optional<int> turns);
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Starts text input and the controllers, once the window is there.
  void start();

  bool isKeyHeld(int keyCode) override;
  void keyPollBegins() override { taps_.pollBegins(); }
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override;
  void setWindowEnabled(bool enabled) override;

  void pumpEvents() override;
  void forgetPadPresses() override;

  // Which keys and buttons do what (the defaults until set).
  void setBindings(const Bindings& bindings);
  // Quick taps ([keys] latch_taps): a press between two polls counts at the next.
  void setLatchTaps(bool on) { taps_.setEnabled(on); }
  // Tests hold keys and controllers of their own here: keyDown answers for SDL
  // key codes, pad for the controllers; null goes back to the real ones.
  void setInputSources(std::function<bool(int key)> keyDown, std::function<PadSnapshot()> pad);
  // What the controllers hold now (the dialogs' navigation reads this).
  PadSnapshot padSnapshot();

 private:
  void handle(const SDL_Event& event);
  void latchTaps(const SDL_Event& event);
  void queue(WindowEvent event);
  void queuePress(const InputMap::Press& press);

  SdlVideo& video_;
  std::optional<int> turns_;
  bool quitRequested_ = false;
  std::deque<WindowEvent> events_;
  bool dropText_ = false;  // the text of the key just pressed is not the game's
  InputMap input_;
  std::function<bool(int)> keyDownSource_;
  std::function<PadSnapshot()> padSource_;
  Gamepads pads_;
  TapLatch taps_;
  std::bitset<128> padHeld_;  // the polled keys the controllers held after the last event
  // A disabled window (a scroll between maps) drops what is typed or clicked.
  bool windowEnabled_ = true;
};

}  // namespace tolvarin
