#include "platform/media/text_renderer.h"

#include <algorithm>
#include <iostream>

#include "platform/media/font_face.h"

namespace tolvarin {
namespace {

// Opened on first use and kept for the whole run; nullptr when the font is unusable.
const FontFace* Font() {
  static const FontFace* const font = []() -> const FontFace* {
    static const FontFace face(kFontPath, kFontPixels);
    if (face.fault()) {
      std::cerr << "tolvarin: " << *face.fault() << "; no text is drawn\n";
      return nullptr;
    }
    return &face;
  }();
  return font;
}

uint32_t Mix(uint32_t over, uint32_t under, uint32_t alpha) {
  return (over * alpha + under * (255 - alpha) + 127) / 255;
}

}  // namespace

void DrawLatin1Text(Surface& target, int x, int y, std::string_view latin1, uint32_t rgb) {
  if (latin1.empty() || !target.valid()) return;
  const FontFace* font = Font();
  if (!font) return;
  const TextCoverage glyphs = font->render(latin1);
  const int x0 = std::max(0, -x), x1 = std::min(glyphs.width, target.width - x);
  const int y0 = std::max(0, -y), y1 = std::min(glyphs.height, target.height - y);
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  for (int gy = y0; gy < y1; ++gy) {
    const uint8_t* src = &glyphs.alpha[static_cast<std::size_t>(gy) * glyphs.width];
    uint32_t* dst = &target.at(0, y + gy);
    for (int gx = x0; gx < x1; ++gx) {
      // Only the glyph's coverage counts; the colour is the one asked for.
      const uint32_t a = src[gx];
      if (a == 0) continue;
      uint32_t& d = dst[x + gx];
      d = (Mix(r, (d >> 16) & 0xFF, a) << 16) | (Mix(g, (d >> 8) & 0xFF, a) << 8) | Mix(b, d & 0xFF, a);
    }
  }
}

}  // namespace tolvarin
