/*
 * Holds one fixed table that describes each action: its settings name, group, code and default
 * inputs. The lookups by action, by name and by virtual-key code all read this table, and MayShare
 * compares the groups of two actions to tell whether one input can serve both.
 */
#include "fronts/input/actions.h"

#include <array>

#include "platform/virtual_key.h"

namespace tolvarin {
namespace {

using G = ActionGroup;

// The rows must stand in the order of the Action enum, because InfoOf uses the action's number as
// the index. A key may appear in several rows if MayShare allows it: L is both hold_l, read by the
// poll, and list, sent as a command.
const std::array<ActionInfo, kActionCount> kActions = {{
    {Action::Left, "left", G::Held, KeyCode(VirtualKey::Left), {"Left"}, {"dpleft", "stickleft"}},
    {Action::Up, "up", G::Held, KeyCode(VirtualKey::Up), {"Up"}, {"dpup", "stickup"}},
    {Action::Right, "right", G::Held, KeyCode(VirtualKey::Right), {"Right"}, {"dpright", "stickright"}},
    {Action::Down, "down", G::Held, KeyCode(VirtualKey::Down), {"Down"}, {"dpdown", "stickdown"}},
    // The face buttons sit like I, J, K and M on the keyboard.
    {Action::FreezeBeam, "freeze_beam", G::Held, KeyCode(VirtualKey::I), {"I"}, {"y"}},
    {Action::Extinguisher, "extinguisher", G::Held, KeyCode(VirtualKey::J), {"J"}, {"x"}},
    {Action::ShockWave, "shock_wave", G::Held, KeyCode(VirtualKey::K), {"K"}, {"b"}},
    {Action::HoldL, "hold_l", G::Poll, KeyCode(VirtualKey::L), {"L"}, {}},
    {Action::Napalm, "napalm", G::Held, KeyCode(VirtualKey::M), {"M"}, {"a"}},
    {Action::HoldN, "hold_n", G::Poll, KeyCode(VirtualKey::N), {"N"}, {}},
    {Action::Open, "open", G::Play, 'O', {"O"}, {"leftshoulder"}},
    {Action::Beep, "beep", G::Play, 'P', {"P"}, {}},
    {Action::Quit, "quit", G::Play, 'Q', {"Q"}, {"start"}},
    {Action::Save, "save", G::Play, 'S', {"S"}, {"rightshoulder"}},
    {Action::List, "list", G::Play, 'L', {"L"}, {"back"}},
    {Action::Recall, "recall", G::Play, 'D', {"D"}, {"lefttrigger"}},
    {Action::Badge,
     "badge",
     G::Play,
     KeyCode(VirtualKey::Enter),
     {"Return", "Keypad Enter"},
     {"righttrigger"}},
    {Action::Yes, "yes", G::Prompt, 'Y', {"Y"}, {"a"}},
    {Action::No, "no", G::Prompt, 'N', {"N"}, {"b"}},
    {Action::Retry, "retry", G::Prompt, 'R', {"R"}, {"x"}},
    {Action::Volume0, "volume_0", G::Play, '0', {"0"}, {}},
    {Action::Volume2, "volume_2", G::Play, '2', {"2"}, {}},
    {Action::Volume3, "volume_3", G::Play, '3', {"3"}, {}},
    {Action::Volume4, "volume_4", G::Play, '4', {"4"}, {}},
    {Action::Volume5, "volume_5", G::Play, '5', {"5"}, {}},
    {Action::Volume6, "volume_6", G::Play, '6', {"6"}, {}},
    {Action::Volume7, "volume_7", G::Play, '7', {"7"}, {}},
    {Action::Volume8, "volume_8", G::Play, '8', {"8"}, {}},
    {Action::Volume9, "volume_9", G::Play, '9', {"9"}, {}},
    {Action::Screenshot, "screenshot", G::Play, 0, {"F12"}, {"misc1"}},
}};

}  // namespace

const ActionInfo& InfoOf(Action action) {
  return kActions[static_cast<int>(action)];
}

// Names must match exactly, case included; an unknown name gives nullopt.
std::optional<Action> ActionNamed(std::string_view name) {
  for (const ActionInfo& info : kActions)
    if (name == info.name) return info.action;
  return std::nullopt;
}

std::optional<Action> ActionForVirtualKey(int code) {
  // The group is tested because Play and Prompt rows keep a character in code, not a virtual-key
  // code. Without the test, a code could match an action that the poll does not read.
  for (const ActionInfo& info : kActions)
    if ((info.group == G::Held || info.group == G::Poll) && info.code == code) return info.action;
  return std::nullopt;
}

// The order of the tests matters. Poll is settled first, so hold_n and no can both keep N. Then a
// prompt answer shares with any group but its own: yes and napalm can both use button a, but yes
// and no cannot share a key.
bool MayShare(Action a, Action b) {
  const G ga = InfoOf(a).group, gb = InfoOf(b).group;
  if (ga == G::Poll || gb == G::Poll) return true;
  if (ga == G::Prompt || gb == G::Prompt) return ga != gb;
  return false;  // held with held, play with play, held with play
}

}  // namespace tolvarin
