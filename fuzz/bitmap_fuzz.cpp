// The picture reader on arbitrary file contents: it reads the file or refuses it,
// leaving the surface as it was; a picture it reads has whole rows of pixels with
// nothing in the top byte, and writes and reads back as the same picture.
#include <cstdlib>
#include <vector>

#include "fuzz_input.h"
#include "platform/media/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tolvarin;
  const std::vector<uint8_t> file(data, data + size);
  Surface picture(1, 1);
  picture.pixels[0] = 0x123456;
  if (!DecodeBmp(file, picture)) {
    if (picture.width != 1 || picture.height != 1 || picture.pixels[0] != 0x123456) std::abort();
    return 0;
  }
  if (!picture.valid() || picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
    std::abort();
  for (uint32_t p : picture.pixels)
    if (p > 0xFFFFFF) std::abort();
  Surface back;
  if (!DecodeBmp(EncodeBmp(picture), back) || back.width != picture.width || back.pixels != picture.pixels)
    std::abort();
  return 0;
}
