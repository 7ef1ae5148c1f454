#pragma once
// A game controller as the game reads it: SDL's buttons under SDL's names, plus
// the triggers and the left stick's four directions, which count as pressed
// beyond a dead zone.
#include <array>
#include <optional>
#include <string_view>

namespace tolvarin {

enum class PadInput {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Misc1,
  Paddle1,
  Paddle2,
  Paddle3,
  Paddle4,
  Touchpad,
  LeftTrigger,
  RightTrigger,
  StickLeft,
  StickUp,
  StickRight,
  StickDown,
};
inline constexpr int kPadInputCount = static_cast<int>(PadInput::StickDown) + 1;

// An axis beyond this (of 32767) presses its direction or trigger.
inline constexpr int kPadDeadZone = 16000;

const char* PadInputName(PadInput input);
std::optional<PadInput> PadInputNamed(std::string_view name);

// What every connected controller holds at one moment, all of them together.
struct PadSnapshot {
  std::array<bool, kPadInputCount> held{};
  bool operator[](PadInput input) const { return held[static_cast<int>(input)]; }
  void set(PadInput input, bool down = true) { held[static_cast<int>(input)] = down; }
  // The stick and trigger inputs of a controller's axes (-32768..32767).
  void addAxes(int leftX, int leftY, int leftTrigger, int rightTrigger);
};

}  // namespace tolvarin
