#pragma once
// Everything a player can do with one key or button, and the keys and buttons
// that do it out of the box. Held actions are read by the key poll under their
// virtual-key code; commands reach the game as the character its keyboard key
// types.
#include <optional>
#include <string_view>
#include <vector>

namespace tolvarin {

enum class Action {
  Left,
  Up,
  Right,
  Down,
  FreezeBeam,
  Extinguisher,
  ShockWave,
  HoldL,
  Napalm,
  HoldN,
  Open,
  Beep,
  Quit,
  Save,
  List,
  Recall,
  Badge,
  Yes,
  No,
  Retry,
  Volume0,
  Volume2,
  Volume3,
  Volume4,
  Volume5,
  Volume6,
  Volume7,
  Volume8,
  Volume9,
  Screenshot,
};
inline constexpr int kActionCount = static_cast<int>(Action::Screenshot) + 1;

// Which actions may share a key: a held key and a play command cannot (S would
// both walk and save), a prompt answer can share with either, since the prompt
// freezes play and play ignores the answers. The poll's L and N are never
// taken away from their keys.
enum class ActionGroup { Held, Poll, Play, Prompt };

struct ActionInfo {
  Action action;
  const char* name;  // in the settings file
  ActionGroup group;
  int code;  // held: the virtual-key code the poll asks for; otherwise the character sent, 0 for none
  std::vector<const char*> keys;     // SDL key names
  std::vector<const char*> buttons;  // controller inputs (PadInputName)
};

const ActionInfo& InfoOf(Action action);
std::optional<Action> ActionNamed(std::string_view name);
// The held action the poll reads under a virtual-key code (the arrows, I to N).
std::optional<Action> ActionForVirtualKey(int code);
// Whether two actions may keep the same key or button.
bool MayShare(Action a, Action b);

}  // namespace tolvarin
