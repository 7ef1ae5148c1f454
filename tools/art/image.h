#pragma once
// A picture being drawn: 0xRRGGBB pixels plus the few primitives the art needs.
#include <cstdint>
#include <vector>

namespace tolvarin::art {

using Rgb = uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
  auto clamp = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}
constexpr int Red(Rgb c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int Green(Rgb c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int Blue(Rgb c) {
  return static_cast<int>(c & 0xFF);
}

// Lightens (amount > 0) or darkens (amount < 0) every channel by the same step.
Rgb Shade(Rgb c, int amount);
// t = 0 gives a, t = 256 gives b.
Rgb Mix(Rgb a, Rgb b, int t);

// Black is the colour key of the sprite and explosion sheets, so figures use this instead.
constexpr Rgb kTransparent = 0x000000;
constexpr Rgb kNearBlack = 0x010101;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Image() = default;
  Image(int w, int h, Rgb fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void Set(int x, int y, Rgb c) {
    if (Inside(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = c;
  }
  void FillRect(int x, int y, int w, int h, Rgb c);
  void Frame(int x, int y, int w, int h, Rgb c);
  void Line(int x0, int y0, int x1, int y1, Rgb c);
  void Disc(int cx, int cy, int r, Rgb c);
  void Ring(int cx, int cy, int r, Rgb c);
  // Copies src with its top-left corner at (x, y); scale repeats each pixel.
  void Paste(const Image& src, int x, int y, int scale = 1);
  Image Crop(int x, int y, int w, int h) const;
};

// A fixed-seed hash: the same arguments give the same value on every run and machine.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c = 0);
// A fixed-seed whole number in 0..range-1 for the pixel (x, y): texture grain.
int Jitter(int x, int y, uint32_t salt, int range);

}  // namespace tolvarin::art
