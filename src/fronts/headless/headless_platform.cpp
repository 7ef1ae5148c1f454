/*
 * Keeps the input and video sides in step when a platform is copied or given a script.
 */
#include "fronts/headless/headless_platform.h"

namespace tolvarin {

HeadlessPlatform::HeadlessPlatform(const HeadlessPlatform& other)
    : video_(other.video_),
      audio_(other.audio_),
      input_(other.input_),
      dialogs_(other.dialogs_),
      clock_(other.clock_) {
  // The copied input still points at other.video_.
  input_.watch(video_);
}

void HeadlessPlatform::setScript(Script script) {
  input_.setScript(std::move(script));
  if (input_.scriptHasShots()) video_.setWantsPixels(true);
}

}  // namespace tolvarin
