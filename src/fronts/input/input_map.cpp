/*
 * Turns the bindings' key names into key codes once, then answers two questions from the lists:
 * whether an action is held now, and what a fresh press sends. Presses walk all the actions in
 * enum order, since one key or button may serve several. A printable key also brings a text event,
 * so keyPressed must settle whether that event or its own list carries the command.
 */
#include "fronts/input/input_map.h"

#include <algorithm>
#include <optional>

namespace tolvarin {
namespace {

bool IsCommand(Action a) {
  const ActionGroup g = InfoOf(a).group;
  return g == ActionGroup::Play || g == ActionGroup::Prompt;
}

// The command a printable key types by itself, as its character event.
std::optional<Action> TypedCommand(int key) {
  // Command codes are compared in upper case: 's' (115) becomes 'S' (83). Zero marks a key that is
  // neither a letter nor a digit.
  int c = 0;
  if (key >= 'a' && key <= 'z') c = key - 'a' + 'A';
  if (key >= '0' && key <= '9') c = key;
  if (c == 0) return std::nullopt;
  for (int a = 0; a < kActionCount; ++a)
    if (IsCommand(static_cast<Action>(a)) && InfoOf(static_cast<Action>(a)).code == c)
      return static_cast<Action>(a);
  return std::nullopt;
}

void Send(Action a, InputMap::Press& press) {
  if (a == Action::Screenshot)
    press.screenshot = true;
  else
    press.chars.push_back(InfoOf(a).code);
}

}  // namespace

InputMap InputMap::From(const Bindings& bindings, const std::function<int(std::string_view)>& keyCodeOf) {
  InputMap map;
  for (int a = 0; a < kActionCount; ++a) {
    for (const std::string& name : bindings.keys[a])
      if (const int key = keyCodeOf(name); key != 0) map.keys_[a].push_back(key);
    map.buttons_[a] = bindings.buttons[a];
  }
  return map;
}

bool InputMap::bound(Action a, int key) const {
  const auto& keys = keys_[static_cast<int>(a)];
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool InputMap::held(int virtualKey, const std::function<bool(int key)>& keyDown,
                    const PadSnapshot& pad) const {
  const auto action = ActionForVirtualKey(virtualKey);
  if (!action) return false;
  const int a = static_cast<int>(*action);
  return std::any_of(keys_[a].begin(), keys_[a].end(), keyDown) ||
         std::any_of(buttons_[a].begin(), buttons_[a].end(), [&](PadInput b) { return pad[b]; });
}

InputMap::Press InputMap::keyPressed(int key) const {
  Press press;
  const std::optional<Action> typed = TypedCommand(key);
  bool boundToAny = false;
  for (int i = 0; i < kActionCount; ++i) {
    const auto a = static_cast<Action>(i);
    if (!bound(a, key)) continue;
    boundToAny = true;
    // The typed command is left to the text event; sending it here too would run it twice. When
    // the key types no command, every command bound to it is sent.
    if (IsCommand(a) && a != typed) Send(a, press);
  }
  const bool printable = key >= 32 && key < 127;
  // With S bound to down and no longer to save, typed is save but not bound, so the text is
  // dropped. A printable key with neither a typed command nor a binding keeps its text.
  press.dropText = printable && !(typed && bound(*typed, key)) && (typed || boundToAny);
  return press;
}

InputMap::Press InputMap::padPressed(PadInput input) const {
  Press press;
  for (int i = 0; i < kActionCount; ++i) {
    const auto& buttons = buttons_[i];
    if (IsCommand(static_cast<Action>(i)) &&
        std::find(buttons.begin(), buttons.end(), input) != buttons.end())
      Send(static_cast<Action>(i), press);
  }
  return press;
}

}  // namespace tolvarin
