#pragma once
// File encoders of our own, so the tool needs no image library.
#include <cstdint>
#include <string>
#include <vector>

#include "art/image.h"

namespace tolvarin::art {

using Bytes = std::vector<uint8_t>;

// An uncompressed 24-bit bottom-up BMP with a BITMAPINFOHEADER, as SDL_LoadBMP reads it.
Bytes EncodeBmp(const Image& image);

// An 8-bit RGBA PNG whose deflate stream uses stored blocks only; black pixels become fully
// transparent, like the colour key of the sprite sheets.
Bytes EncodePng(const Image& image);

// Writes the bytes to path; throws std::runtime_error naming the file when that fails.
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace tolvarin::art
