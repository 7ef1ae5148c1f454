#pragma once
// Runs plain rules as a part of a turn, so that an end of the game they cause shows
// its final box as it does in play.
#include <functional>

#include "shell/frames.h"

namespace tolvarin::testing {

inline Frames AsFrames(std::function<void()> rules) {
  rules();
  co_return;
}

}  // namespace tolvarin::testing
