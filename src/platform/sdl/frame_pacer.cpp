#include "platform/sdl/frame_pacer.h"

namespace tolvarin {

PaceStep PaceTurn(int64_t nowUs, int64_t deadlineUs, int64_t periodUs, int64_t maxLagUs) {
  if (nowUs < deadlineUs) return {deadlineUs - nowUs, deadlineUs + periodUs};
  if (nowUs - deadlineUs > maxLagUs) return {0, nowUs + periodUs};
  return {0, deadlineUs + periodUs};
}

FramePacer::FramePacer(int turnsPerSecond)
    : periodUs_(1000000 / (turnsPerSecond > 0 ? turnsPerSecond : 60)) {}

int64_t FramePacer::turnEnded(int64_t nowUs) {
  if (!started_) {
    // The first turn sets the schedule going; it has nothing to wait for.
    started_ = true;
    deadlineUs_ = nowUs + periodUs_;
    return 0;
  }
  const PaceStep step = PaceTurn(nowUs, deadlineUs_, periodUs_, 3 * periodUs_);
  deadlineUs_ = step.nextDeadlineUs;
  return step.sleepUs;
}

}  // namespace tolvarin
