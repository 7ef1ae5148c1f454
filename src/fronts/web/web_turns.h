#pragma once
// The game's waits served across the page's frames. The page must never block,
// so its main loop calls step() 60 times a second and the game runs on from
// where it waits, up to the next wait that takes time: a presented frame (shown
// for this frame of the page), a turn without a frame of its own, or a hold,
// which lets the following steps pass until its time is up. The steps keep a
// beat of 60 a second of their own: the browser's timers come in whole
// milliseconds, every 16 ms, and a step that comes before its beat is left out.
// A message box is shown by the page; the game stands still until its answer.
#include <functional>
#include <utility>

#include "game/turn_wait.h"

namespace tolvarin {

class GameLoop;

class WebTurns {
 public:
  using Ask = std::function<void(const MessageRequest&)>;
  WebTurns(GameLoop& loop, Ask ask) : loop_(loop), ask_(std::move(ask)) {}

  // One frame of the page at nowMs (milliseconds on any steady clock). False
  // once the game has run to its end; the end of the game and bad data come out
  // as the GameLoop's exceptions.
  bool step(double nowMs);
  // The answer to the box asked last; the game goes on at the next step.
  void answer(MessageResult result);
  bool asking() const { return asking_; }

 private:
  GameLoop& loop_;
  Ask ask_;
  bool onBeat(double nowMs);

  double holdUntilMs_ = 0;
  double nextBeatMs_ = 0;
  bool started_ = false;
  // A turn's frame has taken the page's frame already; its end costs none more.
  bool frameThisTurn_ = false;
  bool over_ = false;
  bool asking_ = false;
};

}  // namespace tolvarin
