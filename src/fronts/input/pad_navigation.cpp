/*
 * Turns controller snapshots into navigation presses by comparing each update with the state kept
 * from the one before, and steps a text's last character through a fixed alphabet. The first
 * update after a reset or a long gap records what is held and reports nothing; later ones report
 * new presses and timed repeats.
 */
#include "fronts/input/pad_navigation.h"

#include <cstring>

namespace tolvarin {
namespace {

bool Held(const PadSnapshot& pad, NavInput input) {
  using P = PadInput;
  switch (input) {
    case NavInput::Up:
      return pad[P::DpadUp] || pad[P::StickUp];
    case NavInput::Down:
      return pad[P::DpadDown] || pad[P::StickDown];
    case NavInput::Left:
      return pad[P::DpadLeft] || pad[P::StickLeft];
    case NavInput::Right:
      return pad[P::DpadRight] || pad[P::StickRight];
    case NavInput::Accept:
      return pad[P::A] || pad[P::Start];
    case NavInput::Back:
      return pad[P::B];
    case NavInput::PreviousField:
      return pad[P::LeftShoulder];
    case NavInput::NextField:
      return pad[P::RightShoulder];
  }
  return false;
}

}  // namespace

std::vector<NavInput> PadNavigator::update(const PadSnapshot& pad, int64_t nowMs) {
  if (nowMs - lastUpdate_ > kGapMs) primed_ = false;
  lastUpdate_ = nowMs;
  std::vector<NavInput> pressed;
  for (int i = 0; i < kNavInputCount; ++i) {
    const auto input = static_cast<NavInput>(i);
    const bool now = Held(pad, input);
    const bool repeats = input == NavInput::Up || input == NavInput::Down;
    // Up pressed at 1000 ms is reported at once, again from 1400 ms, and then 120 ms or more after
    // each report.
    if (now && !held_[i] && primed_) {
      pressed.push_back(input);
      nextRepeat_[i] = nowMs + kRepeatDelayMs;
    } else if (now && held_[i] && primed_ && repeats && nowMs >= nextRepeat_[i]) {
      pressed.push_back(input);
      nextRepeat_[i] = nowMs + kRepeatMs;
    } else if (now && !primed_) {
      nextRepeat_[i] = INT64_MAX;  // held from before: never repeats either
    }
    held_[i] = now;
  }
  primed_ = true;
  return pressed;
}

std::string StepLastCharacter(std::string text, int step) {
  const int count = static_cast<int>(std::strlen(kPadAlphabet));
  if (text.empty()) {
    text.push_back(step >= 0 ? kPadAlphabet[0] : kPadAlphabet[count - 1]);
    return text;
  }
  const char* at = std::strchr(kPadAlphabet, text.back());
  // strchr also matches the terminating zero, so *at rules that out. A character outside the
  // alphabet becomes 'a' whatever the step.
  const int index = at && *at ? static_cast<int>(at - kPadAlphabet) : -1;
  // The second % brings a negative result into range: with 39 characters, 'a' stepped by -1 gives
  // -1, then 38, which is '_'.
  const int next = index < 0 ? 0 : ((index + step) % count + count) % count;
  text.back() = kPadAlphabet[next];
  return text;
}

}  // namespace tolvarin
