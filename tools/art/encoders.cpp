/*
 * Turns an image into BMP or PNG bytes in memory and writes such bytes to disk. The small Put
 * helpers append integers in a fixed byte order, little-endian for BMP and deflate lengths,
 * big-endian for PNG and the zlib checksum, whatever the machine's own order.
 */
#include "art/encoders.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace tolvarin::art {
namespace {

void PutLe16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutLe32(Bytes& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}
void PutBe32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Table-driven CRC-32 as PNG chunks need it, low bit first. The table is built on the first call
// and then shared.
uint32_t Crc32(const uint8_t* data, std::size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Checksum that ends a zlib stream. Reducing at every byte keeps both sums below 65521, so each
// fits its 16-bit half.
uint32_t Adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// The length counts the body alone, while the CRC covers type and body together. The type must
// have four characters.
void PutChunk(Bytes& out, const char* type, const Bytes& body) {
  PutBe32(out, static_cast<uint32_t>(body.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBe32(out, Crc32(typed.data(), typed.size()));
}

}  // namespace

Bytes EncodeBmp(const Image& image) {
  // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, and (15 + 3) & ~3
  // makes 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  const uint32_t dataSize = rowBytes * static_cast<uint32_t>(image.height);
  Bytes out;
  out.reserve(54 + dataSize);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, 54 + dataSize);
  PutLe32(out, 0);
  // Pixels start after the 14-byte file header and the 40-byte info header.
  PutLe32(out, 54);
  PutLe32(out, 40);
  PutLe32(out, static_cast<uint32_t>(image.width));
  PutLe32(out, static_cast<uint32_t>(image.height));
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);  // no compression
  PutLe32(out, dataSize);
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      Rgb c = image.At(x, y);
      out.push_back(static_cast<uint8_t>(Blue(c)));
      out.push_back(static_cast<uint8_t>(Green(c)));
      out.push_back(static_cast<uint8_t>(Red(c)));
    }
    for (uint32_t pad = static_cast<uint32_t>(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

Bytes EncodePng(const Image& image) {
  Bytes raw;
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.width; ++x) {
      Rgb c = image.At(x, y);
      raw.push_back(static_cast<uint8_t>(Red(c)));
      raw.push_back(static_cast<uint8_t>(Green(c)));
      raw.push_back(static_cast<uint8_t>(Blue(c)));
      raw.push_back(c == kTransparent ? 0 : 255);
    }
  }
  Bytes zlib = {0x78, 0x01};
  constexpr std::size_t kMaxStored = 65535;
  // A stored block holds at most 65535 bytes, so 100000 raw bytes become blocks of 65535 and
  // 34465, the second marked last. The pos == 0 test lets an empty image still get its one final
  // block.
  for (std::size_t pos = 0; pos < raw.size() || pos == 0; pos += kMaxStored) {
    std::size_t len = std::min(kMaxStored, raw.size() - pos);
    bool last = pos + len >= raw.size();
    zlib.push_back(last ? 1 : 0);
    PutLe16(zlib, static_cast<uint32_t>(len));
    // The length is repeated with its bits inverted, as deflate requires.
    PutLe16(zlib, static_cast<uint32_t>(~len & 0xFFFF));
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + len));
    if (last) break;
  }
  // Taken over the raw rows, not over the block headers.
  PutBe32(zlib, Adler32(raw));

  Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes header;
  PutBe32(header, static_cast<uint32_t>(image.width));
  PutBe32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", zlib);
  PutChunk(out, "IEND", {});
  return out;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches errors that appear only then.
  file.close();
  if (!file) throw std::runtime_error(path + ": cannot write the file");
}

}  // namespace tolvarin::art
