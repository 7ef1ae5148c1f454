#pragma once
// Everything the game needs from outside, one interface per concern. A front end
// (the window, headless, a browser) supplies all five.
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/video.h"

namespace tolvarin {

struct Ports {
  Video* video = nullptr;
  Audio* audio = nullptr;
  Input* input = nullptr;
  Dialogs* dialogs = nullptr;
  Clock* clock = nullptr;
};

// The ports of a front that implements all five interfaces itself.
template <class Front>
Ports PortsOf(Front& front) {
  return {&front, &front, &front, &front, &front};
}

}  // namespace tolvarin
