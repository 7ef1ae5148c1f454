#pragma once
// A fixed beat, whatever the display's refresh rate: the turns of the main loop
// (60 a second) and the presented frames (each shown for a refresh of a 60 Hz
// display of its own, as a flip that waits for the display would keep it). The
// pacer only decides; the platform does the sleeping.
#include <cstdint>

namespace tolvarin {

struct PaceStep {
  int64_t sleepUs = 0;         // how long to sleep before the next beat
  int64_t nextDeadlineUs = 0;  // when the beat after that is due
};

// A beat comes at nowUs and was due at deadlineUs. Sleeps up to the deadline when
// early; a little late (up to maxLagUs), the next deadline keeps the schedule so
// the rate holds; further behind (a blocking wait, a lost display), the schedule
// starts afresh from now instead of rushing beats to catch up.
PaceStep PaceTurn(int64_t nowUs, int64_t deadlineUs, int64_t periodUs, int64_t maxLagUs);

class FramePacer {
 public:
  // Turns may catch up on three periods; frames on a hair only, so that no two are
  // shown on one refresh.
  static constexpr int64_t kTurnLagPeriods = 3;
  static constexpr int64_t kFrameLagUs = 2000;

  explicit FramePacer(int perSecond = 60);
  FramePacer(int perSecond, int64_t maxLagUs);
  // Called at every beat (a turn has ended, a frame is ready) with the current
  // time; returns the sleep. The first beat starts the schedule and waits for nothing.
  int64_t beat(int64_t nowUs);
  int64_t periodUs() const { return periodUs_; }

 private:
  int64_t periodUs_;
  int64_t maxLagUs_;
  int64_t deadlineUs_ = 0;
  bool started_ = false;
};

}  // namespace tolvarin
