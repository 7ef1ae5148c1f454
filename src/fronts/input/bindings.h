#pragma once
// Which keys and controller inputs do each action. The settings file's [keys]
// and [gamepad] sections name them per action; the rest keep their defaults.
// A key the file gives to an action is taken from the defaults of every action
// that may not share it (the file's "down = S" means S no longer saves), so
// rebinding one action never makes a key do two things at once.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fronts/input/actions.h"
#include "fronts/input/pad_input.h"

namespace tolvarin {

class SettingsFile;

// A setting of the [keys] section that is no action's binding.
inline constexpr const char* kLatchTapsKey = "latch_taps";

struct Bindings {
  std::array<std::vector<std::string>, kActionCount> keys;  // SDL key names
  std::array<std::vector<PadInput>, kActionCount> buttons;

  static Bindings Defaults();
  // The defaults with the file's choices. knownKey tells a key name the
  // keyboard has; unknown names, actions and buttons are reported with their
  // line and skipped.
  static Bindings Read(const SettingsFile& file, const std::function<bool(std::string_view)>& knownKey,
                       std::vector<std::string>& problems);

  const std::vector<std::string>& keysOf(Action a) const { return keys[static_cast<int>(a)]; }
  const std::vector<PadInput>& buttonsOf(Action a) const { return buttons[static_cast<int>(a)]; }
};

// The settings file's text of a list of keys or buttons: "Left, Keypad 4".
std::string JoinNames(const std::vector<std::string>& names);
std::vector<std::string> SplitNames(std::string_view value);

}  // namespace tolvarin
