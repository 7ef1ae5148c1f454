#pragma once
// Records a session as it is played, in the headless script's lines, around the
// input of any front. The game gets its input the way a headless run hands out a
// script: the window's events join the game's queue at the start of a turn, and
// the keys are read once, when the key poll begins. So what was recorded is
// exactly what the game took, and a headless run of the file ends where the
// session ended.
#include <bitset>
#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "platform/input.h"

namespace tolvarin {

class RecordingInput : public Input {
 public:
  // The lines go to `out` as each turn ends; the caller writes the header first.
  RecordingInput(Input& inner, std::ostream& out) : inner_(inner), out_(out) {}

  bool isKeyHeld(int keyCode) override;
  void keyPollBegins() override;
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override;
  void setWindowEnabled(bool enabled) override { inner_.setWindowEnabled(enabled); }

  // The session is over: writes the turn the game ended in, if it ended by its own
  // rules, and the last line that makes a replay run to the same turn.
  void finish();

 private:
  void write(const std::string& line);

  Input& inner_;
  std::ostream& out_;
  int turn_ = 0;                     // the turn running now
  int lastWritten_ = 0;              // the last turn whose lines are in the file
  std::string pending_;              // the running turn's lines
  std::deque<WindowEvent> queue_;    // handed to the game in this turn
  std::deque<WindowEvent> arrived_;  // arrived during the turn: for the next one
  std::bitset<128> held_;            // as the last key poll read them
  std::bitset<128> writtenHeld_;     // as the file holds them after its last turn
  bool closed_ = false;
  bool finished_ = false;
};

}  // namespace tolvarin
