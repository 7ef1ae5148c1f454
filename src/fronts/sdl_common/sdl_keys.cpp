/*
 * Translates between virtual-key codes and SDL key codes, by arithmetic for letters and digits and
 * through one shared table for the rest, and finds keys by name or in SDL's keyboard state. A key
 * without a match gives SDLK_UNKNOWN one way and 0 the other.
 */
#include "fronts/sdl_common/sdl_keys.h"

#include <SDL2/SDL_keyboard.h>

#include <string>

namespace tolvarin {
namespace {

struct KeyPair {
  int virtualKey;
  SDL_Keycode key;
};

// Keys beyond letters and digits whose virtual-key codes the window reports.
constexpr KeyPair kNamedKeys[] = {
    {8, SDLK_BACKSPACE}, {9, SDLK_TAB},    {13, SDLK_RETURN}, {13, SDLK_KP_ENTER},
    {27, SDLK_ESCAPE},   {32, SDLK_SPACE}, {33, SDLK_PAGEUP}, {34, SDLK_PAGEDOWN},
    {35, SDLK_END},      {36, SDLK_HOME},  {37, SDLK_LEFT},   {38, SDLK_UP},
    {39, SDLK_RIGHT},    {40, SDLK_DOWN},  {45, SDLK_INSERT}, {46, SDLK_DELETE},
};

}  // namespace

SDL_Keycode KeycodeForVirtualKey(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return SDLK_a + (virtualKey - 'A');
  if (virtualKey >= '0' && virtualKey <= '9') return SDLK_0 + (virtualKey - '0');
  // The first match wins: 13 gives SDLK_RETURN, although the keypad's Enter also turns into 13 the
  // other way.
  for (const KeyPair& k : kNamedKeys)
    if (k.virtualKey == virtualKey) return k.key;
  return SDLK_UNKNOWN;
}

int VirtualKeyForKeycode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  for (const KeyPair& k : kNamedKeys)
    if (k.key == key) return k.virtualKey;
  return 0;
}

SDL_Keycode KeycodeNamed(std::string_view name) {
  if (name.empty()) return SDLK_UNKNOWN;
  return SDL_GetKeyFromName(std::string(name).c_str());
}

bool KeyboardHolds(int key) {
  const SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  // The range is checked before indexing, and a key the current layout lacks counts as not held.
  return scancode > SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode] != 0;
}

}  // namespace tolvarin
