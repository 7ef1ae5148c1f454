#pragma once
// Seeded random play: keys held for a while (mostly one arrow, sometimes with a
// weapon key), now and then a one-key command, the quit prompt with an answer,
// and rare clicks on the window. The same seed gives the same input every time.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "rules/player/arrow_keys.h"

namespace tolvarin::soak {

class RandomInput {
 public:
  explicit RandomInput(uint64_t seed) : engine_(seed) {}

  // The player has stood still for a while: an arrow held against a wall is let go
  // early, so that the play moves on rather than pushing at the same wall.
  void blocked() {
    if (holdsArrow_) keysLeft_ = 0;
  }

  // The input of the turn about to start, given to the platform as a script would;
  // each event is also described as a line of a headless script.
  void feed(HeadlessPlatform& platform, int turn, std::vector<std::string>* scriptLines = nullptr) {
    auto note = [&](const std::string& line) {
      if (scriptLines) scriptLines->push_back(std::to_string(turn) + " " + line);
    };
    if (--keysLeft_ <= 0) {
      for (const int code : held_) {
        platform.holdKey(code, false);
        note("release " + KeyName(code));
      }
      held_.clear();
      holdsArrow_ = false;
      const int roll = pick(100);
      // Mostly on in the same direction, so that the play crosses maps and not
      // only wanders round the start.
      if (roll < 85) {
        if (pick(100) >= 60) direction_ = pick(4);
        held_.push_back(KeyCode(ArrowKey(kDirections[direction_])));
        holdsArrow_ = true;
      }
      if (roll >= 75 && roll < 95) held_.push_back(kWeaponKeys[pick(6)]);
      for (const int code : held_) {
        platform.holdKey(code, true);
        note("hold " + KeyName(code));
      }
      keysLeft_ = 5 + pick(400);
    }
    auto press = [&](int code) {
      platform.queueEvent({WindowEventType::KeyPress, code});
      note("char " + std::to_string(code));
    };
    if (answerIn_ > 0 && --answerIn_ == 0) {
      const int roll = pick(100);
      press(roll < 85 ? 'n' : roll < 97 ? 'r' : 'y');
    }
    const int roll = pick(100000);
    if (roll < 500) {
      press(kCommands[pick(sizeof kCommands - 1)]);
    } else if (roll < 530 && answerIn_ == 0) {
      press('q');
      answerIn_ = 1 + pick(30);
    } else if (roll < 540) {
      platform.queueEvent({WindowEventType::Click, 0});
      note("click");
    }
  }

 private:
  static constexpr int kWeaponKeys[] = {KeyCode(VirtualKey::I), KeyCode(VirtualKey::J),
                                        KeyCode(VirtualKey::K), KeyCode(VirtualKey::L),
                                        KeyCode(VirtualKey::M), KeyCode(VirtualKey::N)};
  // Door, beep, continue point, item list, call back, music volumes, the badge (13).
  static constexpr char kCommands[] = "opsld0234567899\r";

  static std::string KeyName(int code) { return ScriptKeyName(code); }
  int pick(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }

  std::mt19937_64 engine_;
  std::vector<int> held_;
  int keysLeft_ = 0;
  bool holdsArrow_ = false;
  int direction_ = 0;
  int answerIn_ = 0;
};

}  // namespace tolvarin::soak
