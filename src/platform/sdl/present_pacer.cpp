#include "platform/sdl/present_pacer.h"

namespace tolvarin {

int64_t PresentPacer::framePresented(int64_t nowUs) {
  const int64_t next = lastRefreshUs_ + refreshUs_;
  if (any_ && nowUs < next) {
    lastRefreshUs_ = next;
    return next - nowUs;
  }
  // On time to a hair, the frame keeps to the refreshes; later (the first frame,
  // or one after a banner's wait), the refreshes start afresh from it.
  lastRefreshUs_ = any_ && nowUs - next <= kSlackUs ? next : nowUs;
  any_ = true;
  return 0;
}

}  // namespace tolvarin
