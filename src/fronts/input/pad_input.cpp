/*
 * Translates controller inputs to and from their settings names, and turns analogue axes into
 * plain pressed flags. Both name functions use an input's number as its index in kNames, so the
 * table must keep the exact order of PadInput.
 */
#include "fronts/input/pad_input.h"

namespace tolvarin {
namespace {

// SDL's own names, in SDL's button order, then ours for the axes.
constexpr const char* kNames[kPadInputCount] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
    "lefttrigger",
    "righttrigger",
    "stickleft",
    "stickup",
    "stickright",
    "stickdown",
};

}  // namespace

const char* PadInputName(PadInput input) {
  return kNames[static_cast<int>(input)];
}

std::optional<PadInput> PadInputNamed(std::string_view name) {
  for (int i = 0; i < kPadInputCount; ++i)
    if (name == kNames[i]) return static_cast<PadInput>(i);
  return std::nullopt;
}

void PadSnapshot::addAxes(int leftX, int leftY, int leftTrigger, int rightTrigger) {
  // Flags are set here but not cleared, so several controllers can add to one snapshot. The
  // comparison is strict: 16000 presses nothing, 16001 does, and negative Y is up.
  if (leftX < -kPadDeadZone) set(PadInput::StickLeft);
  if (leftX > kPadDeadZone) set(PadInput::StickRight);
  if (leftY < -kPadDeadZone) set(PadInput::StickUp);
  if (leftY > kPadDeadZone) set(PadInput::StickDown);
  if (leftTrigger > kPadDeadZone) set(PadInput::LeftTrigger);
  if (rightTrigger > kPadDeadZone) set(PadInput::RightTrigger);
}

}  // namespace tolvarin
