#pragma once
// BMP files to and from surfaces, through SDL's loader (no window needed).
#include <cstddef>
#include <string>

#include "platform/surface.h"

namespace tolvarin {

// The largest picture file read: the game's own are under 1 MB.
inline constexpr std::size_t kMaxBitmapFileBytes = 64 * 1024 * 1024;

// Reads a BMP of any depth SDL understands into 0x00RRGGBB pixels; false when the
// file is missing, not a regular file of at most the size above, or unreadable
// (out is left unchanged then).
bool LoadBmp(const std::string& path, Surface& out);
// Writes the surface as a 24-bit BMP; false on failure.
bool SaveBmp(const std::string& path, const Surface& in);

}  // namespace tolvarin
