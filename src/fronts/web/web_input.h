#pragma once
// The browser's input: the page's keyboard through SDL, with the same bindings
// as the desktop window, and the queue of the game's window events.
#include <deque>
#include <optional>

#include "fronts/input/bindings.h"
#include "fronts/input/input_map.h"
#include "platform/input.h"

union SDL_Event;

namespace tolvarin {

class WebInput : public Input {
 public:
  WebInput();

  // Starts text input once the canvas is there.
  void start();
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
  std::deque<WindowEvent> events_;
  bool dropText_ = false;  // the text of the key just pressed is not the game's
  bool windowEnabled_ = true;
  bool closeQueued_ = false;
};

}  // namespace tolvarin
