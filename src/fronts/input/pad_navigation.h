#pragma once
// A controller in the dialogs and boxes, which know only the keyboard: the
// d-pad and stick move the focus (or, in a text field, pick characters), A or
// Start presses the focused button, B cancels a box.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fronts/input/pad_input.h"

namespace tolvarin {

enum class NavInput { Up, Down, Left, Right, Accept, Back, PreviousField, NextField };
inline constexpr int kNavInputCount = static_cast<int>(NavInput::NextField) + 1;

class PadNavigator {
 public:
  // The inputs newly pressed since the last update, in NavInput order. Up and
  // Down repeat while held, for running through characters. After a pause
  // longer than kGapMs (no dialog was running) everything held counts as old,
  // so the press that closed the last box does not act in the next one.
  std::vector<NavInput> update(const PadSnapshot& pad, int64_t nowMs);
  // What is held now counts as old (a new box opened).
  void reset() { primed_ = false; }

  static constexpr int64_t kGapMs = 250;
  static constexpr int64_t kRepeatDelayMs = 400;
  static constexpr int64_t kRepeatMs = 120;

 private:
  std::array<bool, kNavInputCount> held_{};
  std::array<int64_t, kNavInputCount> nextRepeat_{};
  int64_t lastUpdate_ = 0;
  bool primed_ = false;
};

// The characters a text field offers, in the order Up runs through them.
inline constexpr const char* kPadAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789 -_";

// The text with its last character stepped through kPadAlphabet (step +1 or
// -1); an empty text gets a first character.
std::string StepLastCharacter(std::string text, int step);

}  // namespace tolvarin
