#pragma once
// The bindings with their key names turned into the keyboard's key codes, and
// what the window makes of a key or button: the held state the poll asks for,
// and the characters a press sends to the game.
//
// Key codes are SDL's: a printable key's code is the character it types
// (lower case), which is also what the window's text event then delivers.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "fronts/input/bindings.h"
#include "fronts/input/pad_input.h"

namespace tolvarin {

class InputMap {
 public:
  // keyCodeOf gives 0 for a name the keyboard does not have.
  static InputMap From(const Bindings& bindings, const std::function<int(std::string_view)>& keyCodeOf);

  // Whether the action the poll reads under virtualKey is held, by a key or a
  // controller. Codes without an action are never held.
  bool held(int virtualKey, const std::function<bool(int key)>& keyDown, const PadSnapshot& pad) const;

  struct Press {
    std::vector<int> chars;   // character events for the game, in order
    bool screenshot = false;  // the screenshot action
    // The window's text event that follows this key must be dropped: the key
    // no longer types its own command (S that walks must not also save).
    bool dropText = false;
  };
  // A key went down. A key that types its own command sends nothing here: the
  // text event that follows carries it, as it always did.
  Press keyPressed(int key) const;
  // A controller input was pressed (went beyond its dead zone).
  Press padPressed(PadInput input) const;

  const std::vector<int>& keysOf(Action a) const { return keys_[static_cast<int>(a)]; }

 private:
  bool bound(Action a, int key) const;
  std::array<std::vector<int>, kActionCount> keys_;
  std::array<std::vector<PadInput>, kActionCount> buttons_;
};

}  // namespace tolvarin
