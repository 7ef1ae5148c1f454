#pragma once
// The game's one font: DejaVu Sans at 13 pixels, drawn with FreeType as SDL2_ttf draws it.
#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace tolvarin {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr int kFontPixels = 13;

// Blends Latin-1 text in colour rgb (0x00RRGGBB) onto target with its top-left corner
// at (x, y); the background stays as it was and whatever falls outside is clipped.
// Without the font nothing is drawn (one message on standard error, the first time).
void DrawLatin1Text(Surface& target, int x, int y, std::string_view latin1, uint32_t rgb);

}  // namespace tolvarin
