#pragma once
// A picture in memory: 32-bit pixels 0x00RRGGBB, drawn in software so that a
// frame is the same on screen and headless.
#include <cstdint>
#include <vector>

namespace tolvarin {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Surface() = default;
  Surface(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
  bool valid() const { return width > 0 && height > 0; }
  uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// One channel of a gamma ramp: 256 unsigned 16-bit entries.
struct GammaRamp {
  uint16_t red[256];
  uint16_t green[256];
  uint16_t blue[256];
};

}  // namespace tolvarin
