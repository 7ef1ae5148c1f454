#pragma once
// What the player sees of the game: where the view stands, how a step slides it,
// the tint ramp, and a map event's strip waiting to be shown.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace tolvarin {

// A map event's messages, shown in the bottom strip one after another once the
// step that ran the event is done.
struct StripMessage {
  std::string text;
  int pauseMs = 0;
};

struct View {
  uint8_t ViewX = 0;
  uint8_t ViewY = 0;
  bool ViewMoved = false;
  bool Moving = false;
  int16_t StepOffset = 0;
  int16_t StepSpeed = 0;
  ::tolvarin::GammaRamp GammaRamp{};
  ::tolvarin::GammaRamp SavedRamp{};
  bool GammaSupported = false;
  // Set by a map event: its strip shows once the step is done.
  std::optional<std::vector<StripMessage>> EventStrip;
};

}  // namespace tolvarin
