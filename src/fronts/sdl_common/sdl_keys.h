#pragma once
// The game speaks in virtual-key codes (37..40 the arrows, 'A'..'Z' the letters,
// '0'..'9' the digits); SDL speaks in key codes and scancodes.
#include <SDL2/SDL_keycode.h>

#include <string_view>

namespace tolvarin {

// The SDL key for a virtual-key code the game polls; SDLK_UNKNOWN for others.
SDL_Keycode KeycodeForVirtualKey(int virtualKey);
// The virtual-key code of an SDL key, for key-down events; 0 when it has none.
int VirtualKeyForKeycode(SDL_Keycode key);
// The key of one of SDL's key names ("Left", "A", "Keypad Enter"; any case);
// SDLK_UNKNOWN for a name SDL does not know.
SDL_Keycode KeycodeNamed(std::string_view name);
// Whether SDL's keyboard state holds the key down now (as of the last pump).
bool KeyboardHolds(int key);

}  // namespace tolvarin
