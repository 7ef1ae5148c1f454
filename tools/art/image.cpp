/*
 * Draws shapes and mixes colours for small in-memory pictures, and supplies the repeatable noise
 * behind their textures. The shape calls all end in Image::Set, which ignores points outside the
 * picture, so a shape may hang over an edge. Later shapes simply replace earlier pixels, which
 * makes the order of calls matter.
 */
#include "art/image.h"

#include <cstdlib>

namespace tolvarin::art {

Rgb Shade(Rgb c, int amount) {
  return MakeRgb(Red(c) + amount, Green(c) + amount, Blue(c) + amount);
}

Rgb Mix(Rgb a, Rgb b, int t) {
  auto ch = [t](int x, int y) { return x + (y - x) * t / 256; };
  return MakeRgb(ch(Red(a), Red(b)), ch(Green(a), Green(b)), ch(Blue(a), Blue(b)));
}

void Image::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Image::Frame(int x, int y, int w, int h, Rgb c) {
  FillRect(x, y, w, 1, c);
  FillRect(x, y + h - 1, w, 1, c);
  FillRect(x, y, 1, h, c);
  FillRect(x + w - 1, y, 1, h, c);
}

void Image::Line(int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use this one e2, so a single pass can step in x and y together and draw a
    // diagonal.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Image::Disc(int cx, int cy, int r, Rgb c) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r + r) Set(cx + i, cy + j, c);
}

void Image::Ring(int cx, int cy, int r, Rgb c) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i) {
      int d = i * i + j * j;
      // The lower limit is Disc's limit for r - 1, so rings of radius 6 and 7 meet without a gap.
      if (d <= r * r + r && d > (r - 1) * (r - 1) + (r - 1)) Set(cx + i, cy + j, c);
    }
}

void Image::Paste(const Image& src, int x, int y, int scale) {
  for (int j = 0; j < src.height * scale; ++j)
    for (int i = 0; i < src.width * scale; ++i) Set(x + i, y + j, src.At(i / scale, j / scale));
}

// Parts beyond the source become 0; At does not check bounds, hence the Inside test.
Image Image::Crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.Set(i, j, Inside(x + i, y + j) ? At(x + i, y + j) : 0);
  return out;
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = 0x9E3779B9u ^ (a * 0x85EBCA6Bu) ^ (b * 0xC2B2AE35u) ^ (c * 0x27D4EB2Fu);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// range must be at least 1, as zero would divide by zero.
int Jitter(int x, int y, uint32_t salt, int range) {
  return static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), salt) % range);
}

}  // namespace tolvarin::art
