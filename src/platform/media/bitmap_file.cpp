#include "platform/media/bitmap_file.h"

#include <SDL.h>

#include <cstring>

#include "platform/media/regular_file.h"

namespace tolvarin {

bool LoadBmp(const std::string& path, Surface& out) {
  if (!RegularFileProblem(path, kMaxBitmapFileBytes).empty()) return false;
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (!loaded) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return false;
  bool ok = rgb->w > 0 && rgb->h > 0 && SDL_LockSurface(rgb) == 0;
  if (ok) {
    Surface result(rgb->w, rgb->h);
    const auto* base = static_cast<const unsigned char*>(rgb->pixels);
    for (int y = 0; y < rgb->h; ++y) {
      uint32_t* row = &result.at(0, y);
      std::memcpy(row, base + static_cast<std::size_t>(y) * rgb->pitch, static_cast<std::size_t>(rgb->w) * 4);
      // The unused top byte is not guaranteed to be zero.
      for (int x = 0; x < rgb->w; ++x) row[x] &= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(rgb);
    out = std::move(result);
  }
  SDL_FreeSurface(rgb);
  return ok;
}

bool SaveBmp(const std::string& path, const Surface& in) {
  if (!in.valid() || in.pixels.size() != static_cast<std::size_t>(in.width) * in.height) return false;
  // SDL only reads the pixels here; the cast is for its C interface.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(in.pixels.data()), in.width,
                                                         in.height, 32, in.width * 4, SDL_PIXELFORMAT_RGB888);
  if (!view) return false;
  const bool ok = SDL_SaveBMP(view, path.c_str()) == 0;
  SDL_FreeSurface(view);
  return ok;
}

}  // namespace tolvarin
