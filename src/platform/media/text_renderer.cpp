#include "platform/media/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "shell/latin1.h"

namespace tolvarin {
namespace {

// Opened on first use and kept for the whole run; nullptr when the font is unusable.
TTF_Font* Font() {
  static TTF_Font* const font = []() -> TTF_Font* {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      std::cerr << "tolvarin: the font renderer cannot start (" << TTF_GetError() << "); no text is drawn\n";
      return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(kFontPath, kFontPixels);
    if (!f) std::cerr << "tolvarin: " << kFontPath << ": cannot open the font; no text is drawn\n";
    return f;
  }();
  return font;
}

uint32_t Mix(uint32_t over, uint32_t under, uint32_t alpha) {
  return (over * alpha + under * (255 - alpha) + 127) / 255;
}

}  // namespace

void DrawLatin1Text(Surface& target, int x, int y, std::string_view latin1, uint32_t rgb) {
  if (latin1.empty() || !target.valid()) return;
  TTF_Font* font = Font();
  if (!font) return;
  const std::string utf8 = Latin1ToUtf8(latin1);
  const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                         255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), colour);
  if (!rendered) return;
  SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!glyphs) return;
  if (SDL_LockSurface(glyphs) == 0) {
    const int x0 = std::max(0, -x), x1 = std::min(glyphs->w, target.width - x);
    const int y0 = std::max(0, -y), y1 = std::min(glyphs->h, target.height - y);
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    const auto* base = static_cast<const unsigned char*>(glyphs->pixels);
    for (int gy = y0; gy < y1; ++gy) {
      const auto* src =
          reinterpret_cast<const uint32_t*>(base + static_cast<std::size_t>(gy) * glyphs->pitch);
      uint32_t* dst = &target.at(0, y + gy);
      for (int gx = x0; gx < x1; ++gx) {
        // Only the glyph's coverage counts; the colour is the one asked for.
        const uint32_t a = src[gx] >> 24;
        if (a == 0) continue;
        uint32_t& d = dst[x + gx];
        d = (Mix(r, (d >> 16) & 0xFF, a) << 16) | (Mix(g, (d >> 8) & 0xFF, a) << 8) | Mix(b, d & 0xFF, a);
      }
    }
    SDL_UnlockSurface(glyphs);
  }
  SDL_FreeSurface(glyphs);
}

}  // namespace tolvarin
