#pragma once
// Presenting waits as a flip on a 60 Hz display does: each frame is shown at a
// refresh of its own, so the scroll between maps, a banner and the credits move at
// the speed they were made for however fast the frames are drawn. The pacer only
// decides; the platform does the sleeping.
#include <cstdint>

namespace tolvarin {

class PresentPacer {
 public:
  static constexpr int64_t kRefreshUs = 1000000 / 60;
  // A frame this little behind its refresh still counts as shown on it, so the
  // oversleep of the waits does not slow the refreshes down.
  static constexpr int64_t kSlackUs = 2000;

  explicit PresentPacer(int64_t refreshUs = kRefreshUs) : refreshUs_(refreshUs) {}
  // A frame is ready at nowUs: how long to wait before it may replace the last
  // one, which is then taken as shown.
  int64_t framePresented(int64_t nowUs);

 private:
  int64_t refreshUs_;
  int64_t lastRefreshUs_ = 0;  // the refresh the last frame was shown on
  bool any_ = false;
};

}  // namespace tolvarin
