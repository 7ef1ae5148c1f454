#include "platform/media/gamma_lookup.h"

#include <cstring>
#include <vector>

namespace tolvarin {
namespace {

bool IsIdentity(const GammaRamp& ramp) {
  for (int i = 0; i < 256; ++i)
    if ((ramp.red[i] >> 8) != i || (ramp.green[i] >> 8) != i || (ramp.blue[i] >> 8) != i) return false;
  return true;
}

// The ramp as two lookups per pixel: red alone, and green and blue together by the
// low 16 bits. The pair table (256 KB) is dear to make, so it is kept until the ramp
// changes; a tint holds for many frames.
struct RampTables {
  GammaRamp ramp{};
  bool made = false;
  uint32_t red[256];
  std::vector<uint32_t> greenBlue;  // 65536 entries

  void makeFor(const GammaRamp& wanted) {
    if (made && std::memcmp(&ramp, &wanted, sizeof ramp) == 0) return;
    ramp = wanted;
    made = true;
    greenBlue.resize(65536);
    uint32_t blue[256];
    for (int i = 0; i < 256; ++i) {
      red[i] = static_cast<uint32_t>(ramp.red[i] >> 8) << 16;
      blue[i] = static_cast<uint32_t>(ramp.blue[i] >> 8);
    }
    uint32_t* out = greenBlue.data();
    for (int g = 0; g < 256; ++g) {
      const uint32_t green = static_cast<uint32_t>(ramp.green[g] >> 8) << 8;
      for (int b = 0; b < 256; ++b) *out++ = green | blue[b];
    }
  }
};

}  // namespace

void ApplyRamp(const Surface& in, const GammaRamp& ramp, Surface& out) {
  if (out.width != in.width || out.height != in.height || out.pixels.size() != in.pixels.size()) {
    out.width = in.width;
    out.height = in.height;
    out.pixels.resize(in.pixels.size());
  }
  const std::size_t n = in.pixels.size();
  if (IsIdentity(ramp)) {
    if (&in != &out && n) std::memcpy(out.pixels.data(), in.pixels.data(), n * sizeof(uint32_t));
    return;
  }
  // One set per thread: the window and a headless run may present side by side.
  static thread_local RampTables tables;
  tables.makeFor(ramp);
  const uint32_t* red = tables.red;
  const uint32_t* greenBlue = tables.greenBlue.data();
  const uint32_t* src = in.pixels.data();
  uint32_t* dst = out.pixels.data();
  for (std::size_t k = 0; k < n; ++k) {
    const uint32_t p = src[k];
    dst[k] = red[(p >> 16) & 0xFF] | greenBlue[p & 0xFFFF];
  }
}

}  // namespace tolvarin
