#include "fronts/web/web_keys.h"

#include <SDL2/SDL_keyboard.h>

namespace tolvarin {
namespace {

struct KeyPair {
  int virtualKey;
  SDL_Keycode key;
};

// Keys beyond letters and digits whose virtual-key codes the game reads; the
// same as the desktop window's.
constexpr KeyPair kNamedKeys[] = {
    {8, SDLK_BACKSPACE}, {9, SDLK_TAB},    {13, SDLK_RETURN}, {13, SDLK_KP_ENTER},
    {27, SDLK_ESCAPE},   {32, SDLK_SPACE}, {33, SDLK_PAGEUP}, {34, SDLK_PAGEDOWN},
    {35, SDLK_END},      {36, SDLK_HOME},  {37, SDLK_LEFT},   {38, SDLK_UP},
    {39, SDLK_RIGHT},    {40, SDLK_DOWN},  {45, SDLK_INSERT}, {46, SDLK_DELETE},
};

}  // namespace

int WebVirtualKeyFor(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  for (const KeyPair& k : kNamedKeys)
    if (k.key == key) return k.virtualKey;
  return 0;
}

SDL_Keycode WebKeycodeNamed(std::string_view name) {
  if (name.empty()) return SDLK_UNKNOWN;
  return SDL_GetKeyFromName(std::string(name).c_str());
}

std::string WebTextToLatin1(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      if (lead >= 0x20 && lead != 0x7f) out += static_cast<char>(lead);
      continue;
    }
    // Only C2 and C3 lead to characters that Latin-1 has; skip any other sequence whole.
    std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    if (length == 2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      const int code = ((lead & 0x1f) << 6) | (next & 0x3f);
      if ((next & 0xc0) == 0x80 && code >= 0xa0 && code <= 0xff) out += static_cast<char>(code);
    }
    i += length - 1;
  }
  return out;
}

}  // namespace tolvarin
