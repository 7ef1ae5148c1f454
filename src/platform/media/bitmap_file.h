#pragma once
// BMP files to and from surfaces, read and written by our own code so that the
// rules and the tools need no media library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace tolvarin {

// The largest picture file read: the game's own are under 1 MB.
inline constexpr std::size_t kMaxBitmapFileBytes = 64 * 1024 * 1024;

// Decodes an uncompressed BMP (1, 4, 8, 16, 24 or 32 bits a pixel, palettes and bit
// fields, bottom-up or top-down) into 0x00RRGGBB pixels; false, with out unchanged,
// for anything else or anything cut short.
bool DecodeBmp(const std::vector<uint8_t>& file, Surface& out);
// The surface as a 24-bit bottom-up BMP with a BITMAPINFOHEADER.
std::vector<uint8_t> EncodeBmp(const Surface& in);

// Reads a BMP as DecodeBmp does; false when the file is missing, not a regular file
// of at most the size above, or not a picture it reads (out is left unchanged then).
bool LoadBmp(const std::string& path, Surface& out);
// Writes the surface as EncodeBmp makes it; false on failure.
bool SaveBmp(const std::string& path, const Surface& in);

}  // namespace tolvarin
