#pragma once
// The game speaks in virtual-key codes (37..40 the arrows, 'A'..'Z' the letters,
// '0'..'9' the digits); the browser's SDL speaks in key codes.
#include <SDL2/SDL_keycode.h>

#include <string>
#include <string_view>

namespace tolvarin {

// The virtual-key code of an SDL key, for key-down events; 0 when it has none.
int WebVirtualKeyFor(SDL_Keycode key);
// The key of one of SDL's key names ("Left", "A"; any case); SDLK_UNKNOWN for
// a name SDL does not know.
SDL_Keycode WebKeycodeNamed(std::string_view name);
// The Latin-1 bytes of a UTF-8 text event: characters beyond U+00FF, control
// characters and malformed sequences are left out.
std::string WebTextToLatin1(std::string_view utf8);

}  // namespace tolvarin
