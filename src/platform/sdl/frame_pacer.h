#pragma once
// A fixed number of turns per second, whatever the display's refresh rate. The
// pacer only decides; the platform does the sleeping.
#include <cstdint>

namespace tolvarin {

struct PaceStep {
  int64_t sleepUs = 0;         // how long to sleep before the next turn
  int64_t nextDeadlineUs = 0;  // when the turn after that should end
};

// A turn ends at nowUs and was due at deadlineUs. Sleeps up to the deadline when
// early; a little late, the next deadline keeps the schedule so the rate holds;
// far behind (a blocking wait, a lost display), the schedule starts afresh from
// now instead of rushing turns to catch up.
PaceStep PaceTurn(int64_t nowUs, int64_t deadlineUs, int64_t periodUs, int64_t maxLagUs);

class FramePacer {
 public:
  explicit FramePacer(int turnsPerSecond = 60);
  // Called at the end of every turn with the current time; returns the sleep.
  int64_t turnEnded(int64_t nowUs);
  int64_t periodUs() const { return periodUs_; }

 private:
  int64_t periodUs_;
  int64_t deadlineUs_ = 0;
  bool started_ = false;
};

}  // namespace tolvarin
