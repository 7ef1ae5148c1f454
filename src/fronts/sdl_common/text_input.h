#pragma once
// SDL's text input is UTF-8; the game's character events are 8-bit Latin-1.
#include <string>
#include <string_view>

namespace tolvarin {

// The Latin-1 bytes of a UTF-8 text: characters beyond U+00FF, control
// characters and malformed sequences are left out.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace tolvarin
