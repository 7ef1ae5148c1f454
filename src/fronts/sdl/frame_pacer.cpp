/*
 * Turns each beat's time into a sleep and the next deadline, the only state carried between beats
 * once started.
 */
#include "fronts/sdl/frame_pacer.h"

namespace tolvarin {
namespace {

int64_t PeriodOf(int perSecond) {
  // A rate of zero or less counts as 60, which also avoids dividing by zero.
  return 1000000 / (perSecond > 0 ? perSecond : 60);
}

}  // namespace

PaceStep PaceTurn(int64_t nowUs, int64_t deadlineUs, int64_t periodUs, int64_t maxLagUs) {
  if (nowUs < deadlineUs) return {deadlineUs - nowUs, deadlineUs + periodUs};
  // With a lag of 2000 and a deadline of 100000, a beat at 101000 keeps the schedule; one at
  // 103000 restarts it.
  if (nowUs - deadlineUs > maxLagUs) return {0, nowUs + periodUs};
  return {0, deadlineUs + periodUs};
}

FramePacer::FramePacer(int perSecond) : FramePacer(perSecond, kTurnLagPeriods * PeriodOf(perSecond)) {}

FramePacer::FramePacer(int perSecond, int64_t maxLagUs)
    : periodUs_(PeriodOf(perSecond)), maxLagUs_(maxLagUs) {}

int64_t FramePacer::beat(int64_t nowUs) {
  if (!started_) {
    started_ = true;
    deadlineUs_ = nowUs + periodUs_;
    return 0;
  }
  const PaceStep step = PaceTurn(nowUs, deadlineUs_, periodUs_, maxLagUs_);
  deadlineUs_ = step.nextDeadlineUs;
  return step.sleepUs;
}

}  // namespace tolvarin
