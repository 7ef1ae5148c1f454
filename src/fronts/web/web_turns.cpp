#include "fronts/web/web_turns.h"

#include <utility>

#include "shell/game_loop.h"

namespace tolvarin {
namespace {

constexpr double kBeatMs = 1000.0 / 60;
// A timer a little early still takes its beat: the browser rounds its delays.
constexpr double kEarlyMs = 2;
// Further behind than this (a busy page, a box held open), the beat starts
// afresh instead of rushing steps to catch up.
constexpr double kMaxLagMs = 3 * kBeatMs;

}  // namespace

bool WebTurns::onBeat(double nowMs) {
  if (started_ && nowMs < nextBeatMs_ - kEarlyMs) return false;
  const bool restart = !started_ || nowMs - nextBeatMs_ > kMaxLagMs;
  nextBeatMs_ = restart ? nowMs + kBeatMs : nextBeatMs_ + kBeatMs;
  started_ = true;
  return true;
}

bool WebTurns::step(double nowMs) {
  if (over_) return false;
  if (asking_ || !onBeat(nowMs) || nowMs < holdUntilMs_) return true;
  for (;;) {
    const TurnWait& wait = loop_.advance();
    switch (wait.kind) {
      case WaitKind::Frame:
        frameThisTurn_ = true;
        return true;
      case WaitKind::TurnEnd:
        if (std::exchange(frameThisTurn_, false)) continue;
        return true;
      case WaitKind::Hold:
        holdUntilMs_ = nowMs + wait.ms;
        return true;
      case WaitKind::Answer:
        asking_ = true;
        ask_(wait.box);
        return true;
      case WaitKind::Over:
        over_ = true;
        return false;
    }
  }
}

void WebTurns::answer(MessageResult result) {
  if (!asking_) return;
  asking_ = false;
  loop_.answer(result);
}

}  // namespace tolvarin
