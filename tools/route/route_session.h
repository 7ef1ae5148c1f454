#pragma once
// One game being driven turn by turn with scripted input, the way the headless
// executable drives it, plus a record of that input. A session can be copied to
// try a move and see its outcome before the move is made for real: the game is
// deterministic, so the real run then does exactly what the copy did.
#include <memory>
#include <set>
#include <vector>

#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "game/game.h"

namespace tolvarin::route {

// Thrown when the game stops polling the keys (the quit prompt, the credits).
struct NoKeyPoll {};

class Session {
 public:
  // A new game on a fresh headless platform.
  explicit Session(uint32_t seed);
  // A copy of the game and its platform as they stand, with an empty input record.
  Session copy() const;
  // Takes over the other session's game and appends its input record to this one.
  void adopt(Session&& other);

  Game& game() { return *game_; }
  const Game& game() const { return *game_; }
  HeadlessPlatform& platform() { return *platform_; }

  // One turn of the main loop with the input given since the last turn. True when
  // the turn polled the keys. May throw GameOver.
  bool turn();
  // Runs turns until one of them has polled the keys; throws NoKeyPoll when the
  // game cannot poll them.
  void untilPoll();

  // Input from the next turn on; each is recorded only when it changes something.
  void press(int code);
  void release(int code);
  void releaseAll();
  void character(int code);
  bool held(int code) const { return held_.count(code) != 0; }
  bool hasPending() const { return !pending_.empty(); }

  // The input given so far, by turn.
  const std::vector<ScriptEvent>& record() const { return record_; }

 private:
  Session(std::unique_ptr<HeadlessPlatform> platform, std::unique_ptr<Game> game, std::set<int> held,
          std::vector<ScriptEvent> pending);

  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Game> game_;
  std::set<int> held_;                // keys held once the pending input is applied
  std::vector<ScriptEvent> pending_;  // input for the next turn
  std::vector<ScriptEvent> record_;
};

}  // namespace tolvarin::route
