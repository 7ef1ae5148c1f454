#pragma once
// The one entry through which every front end drives the game: advance() runs the
// game up to its next wait and returns that wait, without ever blocking. A front
// end that can block serves the waits on the platform (RunFrames); a front end
// that cannot (a browser) serves them across its own frames and calls again.
#include "game/turn_wait.h"
#include "shell/frames.h"

namespace tolvarin {

struct Game;

class GameLoop {
 public:
  // Drives the whole game from its first turn, or only the given part of it.
  explicit GameLoop(Game& game);
  GameLoop(Game& game, Frames part);
  // The part alone: an end of the game goes out without its final box.
  struct Bare {};
  GameLoop(Game& game, Frames part, Bare);

  // Runs to the next wait (valid until the next call). Once everything has run it
  // returns Over, or throws what
  // ended the run (GameOver after its final box, the end of a headless run's turns,
  // bad data).
  const TurnWait& advance();
  // The player's answer to the message box of the last Answer wait.
  void answer(MessageResult result);

 private:
  Game& game_;
  Frames root_;
};

// Runs a part of the game to its end, serving its waits on the game's platform:
// the window paces frames and holds in real time, the headless platform on its
// virtual clock. An end of the game shows the final box first.
void RunFrames(Game& game, Frames part);

// The whole game, turn after turn, until it ends (by an exception, as RunFrames).
void RunMainLoop(Game& game);

}  // namespace tolvarin
