#pragma once
// The player's input: keys held now, and the window's events in the order they came.
#include <optional>

#include "platform/virtual_key.h"

namespace tolvarin {

// Close: the player closed the window; the game quits as with its own quit.
enum class WindowEventType { KeyPress, KeyDown, Click, Paint, Close };

struct WindowEvent {
  WindowEventType type = WindowEventType::Paint;
  int code = 0;  // character code for KeyPress, virtual-key code for KeyDown
};

// Thrown by turnBegins when a run has done the turns it was asked for.
struct RunComplete {};

class Input {
 public:
  virtual ~Input() = default;

  // Whether a key (a virtual-key code, KeyCode of a VirtualKey) is down right now
  // (or, with quick taps on, was pressed since the poll before).
  virtual bool isKeyHeld(int keyCode) = 0;
  // The key poll is about to read the keys (every fifth frame).
  virtual void keyPollBegins() = 0;
  // The next pending window event, if any. Only the game's event pump calls this.
  virtual std::optional<WindowEvent> nextWindowEvent() = 0;
  // Around every turn: the window takes in its events, the headless run feeds its
  // script and stops when the run is complete.
  virtual void turnBegins(int turn) = 0;
  virtual void turnEnds(int turn) = 0;
  // The window takes no input while a scroll transition runs.
  virtual void setWindowEnabled(bool enabled) = 0;
};

}  // namespace tolvarin
