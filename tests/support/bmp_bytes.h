#pragma once
// Hand-made BMP files for the picture reader's tests: every header field can be
// set, so a test can make the variants the game's own pictures never use and the
// broken files that must be refused.
#include <cstdint>
#include <vector>

namespace tolvarin::testing {

struct BmpSpec {
  uint32_t headerBytes = 40;  // 12: the OS/2 header with 16-bit sizes
  int32_t width = 3;
  int32_t height = 2;  // negative: top-down
  uint16_t depth = 24;
  uint32_t compression = 0;       // 3: bit fields
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  std::vector<uint32_t> masks;    // red, green, blue, after the header
  std::vector<uint8_t> pixels;    // the rows as stored, padding included
};

inline std::vector<uint8_t> BmpBytes(const BmpSpec& s) {
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const bool core = s.headerBytes == 12;
  const uint32_t paletteBytes = static_cast<uint32_t>(s.palette.size()) * (core ? 3 : 4);
  const uint32_t start = 14 + s.headerBytes + 4 * static_cast<uint32_t>(s.masks.size()) + paletteBytes;
  put('B', 1);
  put('M', 1);
  put(start + static_cast<uint32_t>(s.pixels.size()), 4);
  put(0, 4);
  put(start, 4);
  put(s.headerBytes, 4);
  if (core) {
    put(static_cast<uint32_t>(s.width), 2);
    put(static_cast<uint32_t>(s.height), 2);
    put(1, 2);
    put(s.depth, 2);
  } else {
    put(static_cast<uint32_t>(s.width), 4);
    put(static_cast<uint32_t>(s.height), 4);
    put(1, 2);
    put(s.depth, 2);
    put(s.compression, 4);
    put(static_cast<uint32_t>(s.pixels.size()), 4);
    put(2835, 4);
    put(2835, 4);
    put(static_cast<uint32_t>(s.palette.size()), 4);
    put(0, 4);
    for (uint32_t i = 40; i < s.headerBytes; ++i) put(0, 1);
  }
  for (uint32_t m : s.masks) put(m, 4);
  for (uint32_t c : s.palette) put(c, core ? 3 : 4);
  out.insert(out.end(), s.pixels.begin(), s.pixels.end());
  return out;
}

}  // namespace tolvarin::testing
