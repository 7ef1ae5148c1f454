#pragma once
// Plays a recorded session (any headless script) back in a window: the keys and
// the typed commands come from the script, turn by turn as a headless run takes
// them, while the window goes on at its own speed. The player's own keys do
// nothing; closing the window still quits.
#include <bitset>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "fronts/headless/script.h"
#include "platform/input.h"

namespace tolvarin {

class ReplayInput : public Input {
 public:
  ReplayInput(Input& window, std::vector<ScriptEvent> script);

  bool isKeyHeld(int keyCode) override;
  void keyPollBegins() override {}
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override { window_.turnEnds(turn); }
  void setWindowEnabled(bool enabled) override { window_.setWindowEnabled(enabled); }

 private:
  Input& window_;
  std::vector<ScriptEvent> script_;
  std::size_t next_ = 0;
  std::bitset<128> held_;
  std::deque<WindowEvent> queue_;
};

}  // namespace tolvarin
