#pragma once
// One run of the game: the front's ports, the files, whether the game runs and
// takes input, and where the running turn waits.
#include <cassert>
#include <coroutine>
#include <string>

#include "game/turn_wait.h"
#include "platform/ports.h"

namespace tolvarin {

// Where the program's files live.
struct Paths {
  std::string dataDir;  // the map files, pictures, music and sound effects
  std::string saveDir;  // the save files
};

struct Session {
  explicit Session(const Ports& ports) : ports_(ports) {
    assert(ports.video && ports.audio && ports.input && ports.dialogs && ports.clock);
  }

  Video& video() const { return *ports_.video; }
  Audio& audio() const { return *ports_.audio; }
  Input& input() const { return *ports_.input; }
  Dialogs& dialogs() const { return *ports_.dialogs; }
  Clock& clock() const { return *ports_.clock; }
  // A copy of a game goes on with ports of its own.
  void attach(const Ports& ports) { ports_ = ports; }

  Paths paths;
  bool Loaded = false;
  bool Running = false;
  bool ModeLost = false;
  bool KeysLive = false;
  // While a scroll transition runs the window is disabled: its keys, characters and
  // clicks are lost, repaints still run, and a close of the window waits until it
  // is enabled again.
  bool WindowEnabled = true;
  bool CloseHeldBack = false;
  // Saves of this run that could not be written: the run's exit status tells of them.
  int SavesFailed = 0;

  // Where the running turn waits, and where it goes on once the front has served it.
  TurnWait Waiting;
  std::coroutine_handle<> ResumeAt;
  MessageResult Answer = MessageResult::Ok;

 private:
  Ports ports_;
};

}  // namespace tolvarin
