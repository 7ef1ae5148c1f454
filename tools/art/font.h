#pragma once
// A tiny 3 x 5 bitmap font for the labels of the contact sheet and the title lettering.
#include <string>

#include "art/image.h"

namespace tolvarin::art {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// True when pixel (x, y) of the glyph for ch is set; characters outside 32..126 are blank.
bool GlyphPixel(char ch, int x, int y);

// Draws text with its top-left corner at (x, y), each font pixel scale x scale, one font
// pixel of space between characters.
void DrawText(Image& image, int x, int y, const std::string& text, Rgb colour, int scale = 1);

// The width DrawText needs for text.
int TextWidth(const std::string& text, int scale = 1);

}  // namespace tolvarin::art
