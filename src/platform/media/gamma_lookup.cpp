#include "platform/media/gamma_lookup.h"

#include <cstring>

namespace tolvarin {
namespace {

bool IsIdentity(const GammaRamp& ramp) {
  for (int i = 0; i < 256; ++i)
    if ((ramp.red[i] >> 8) != i || (ramp.green[i] >> 8) != i || (ramp.blue[i] >> 8) != i) return false;
  return true;
}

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
  // Each channel's lookup already shifted into place, so a pixel is three loads and two ors.
  uint32_t red[256], green[256], blue[256];
  for (int i = 0; i < 256; ++i) {
    red[i] = static_cast<uint32_t>(ramp.red[i] >> 8) << 16;
    green[i] = static_cast<uint32_t>(ramp.green[i] >> 8) << 8;
    blue[i] = static_cast<uint32_t>(ramp.blue[i] >> 8);
  }
  const uint32_t* src = in.pixels.data();
  uint32_t* dst = out.pixels.data();
  for (std::size_t k = 0; k < n; ++k) {
    const uint32_t p = src[k];
    dst[k] = red[(p >> 16) & 0xFF] | green[(p >> 8) & 0xFF] | blue[p & 0xFF];
  }
}

}  // namespace tolvarin
