#pragma once
// The places where a turn waits: each suspends the running turn and leaves the
// wait in the game for the front end to serve before it resumes the turn.
#include <coroutine>

#include "game/game.h"

namespace tolvarin {

// The wait itself is written into the game before the turn suspends, so that the
// awaiter holds nothing but the game: g++ 12 mishandles temporaries of class type
// inside a co_await expression.
class WaitHere {
 public:
  WaitHere(Game& game, WaitKind kind, int ms) : game_(&game), ready_(kind == WaitKind::Hold && ms <= 0) {
    game.Waiting.kind = kind;
    game.Waiting.ms = ms;
  }
  // A hold of no time is no wait.
  bool await_ready() const noexcept { return ready_; }
  void await_suspend(std::coroutine_handle<> here) noexcept { game_->ResumeAt = here; }
  MessageResult await_resume() const noexcept { return game_->Answer; }

 private:
  Game* game_;
  bool ready_;
};

// A frame has just been presented.
inline WaitHere FrameShown(Game& game) {
  return {game, WaitKind::Frame, 0};
}
// The whole game stands still for ms milliseconds.
inline WaitHere Hold(Game& game, int ms) {
  return {game, WaitKind::Hold, ms};
}
inline WaitHere TurnEnded(Game& game) {
  return {game, WaitKind::TurnEnd, 0};
}
// co_await gives the player's answer. Make the awaiter in a statement of its own
// (WaitHere box = Ask(...); co_await box;), for the reason above.
inline WaitHere Ask(Game& game, MessageRequest box) {
  game.Waiting.box = std::move(box);
  return {game, WaitKind::Answer, 0};
}

}  // namespace tolvarin
