#pragma once
// The browser's input: the page's keyboard and game controllers through SDL,
// with the same bindings as the desktop window, and the queue of the game's
// window events.
#include <deque>
#include <optional>

#include "fronts/input/bindings.h"
#include "fronts/input/input_map.h"
#include "fronts/sdl_common/gamepads.h"
#include "platform/input.h"

union SDL_Event;

namespace tolvarin {

class WebInput : public Input {
 public:
  WebInput();

  // Listens to the canvas alone, so the page's own fields and boxes keep
  // their keys; call before SDL starts.
  static void listenToCanvas();
  // Starts text input and the controllers once the canvas is there.
  void start();
  // Forgets the keys and buttons held and typed while a box of the page was
  // open: they answered the box, not the game.
  void forgetPresses();
  void setBindings(const Bindings& bindings);

  bool isKeyHeld(int keyCode) override;
  void keyPollBegins() override {}
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override;
  void setWindowEnabled(bool enabled) override;

  // Takes in what the page delivered since the last call.
  void pumpEvents();

 private:
  void handle(const SDL_Event& event);
  void queue(WindowEvent event);
  void queuePress(const InputMap::Press& press);

  InputMap input_;
  Gamepads pads_;
  std::deque<WindowEvent> events_;
  bool dropText_ = false;  // the text of the key just pressed is not the game's
  bool windowEnabled_ = true;
  bool closeQueued_ = false;
};

}  // namespace tolvarin
