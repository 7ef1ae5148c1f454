/*
 * Handles the two jobs that link input and video: copying the bundle and setting a script.
 */
#include "fronts/headless/headless_platform.h"

namespace tolvarin {

HeadlessPlatform::HeadlessPlatform(const HeadlessPlatform& other)
    : video_(other.video_),
      audio_(other.audio_),
      input_(other.input_),
      dialogs_(other.dialogs_),
      clock_(other.clock_) {
  // The copied input still points at the other platform's video.
  input_.watch(video_);
}

void HeadlessPlatform::setScript(std::vector<ScriptEvent> events) {
  input_.setScript(std::move(events));
  if (input_.scriptHasShots()) video_.setWantsPixels(true);
}

}  // namespace tolvarin
