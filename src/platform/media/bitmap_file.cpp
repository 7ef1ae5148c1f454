/*
 * Converts BMP bytes to 0x00RRGGBB surfaces and back. Decoding has two stages: ReadHeaders turns
 * the headers into a Layout (size, row order, depth, palette or channel masks) or refuses the
 * file, and DecodeBmp then checks that the pixel rows lie inside the file before it walks them.
 * Reader's u8, u16 and u32 check no bounds, so a successful has() must come before the reads it
 * covers. Encoding has one fixed form, 24 bits and bottom-up, and the load and save functions only
 * add file access around the two conversions.
 */
#include "platform/media/bitmap_file.h"

#include <fstream>
#include <optional>

#include "platform/media/regular_file.h"

namespace tolvarin {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;  // OS/2's header: 16-bit sizes, 3-byte palette entries
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
// Far beyond any picture of the game; keeps every size computation small.
constexpr int64_t kMaxSide = 1 << 15;

// Little-endian access to the file's bytes. It keeps a reference, so the vector must outlive it.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  // Compares n with what is left instead of adding at + n, which could wrap round for a huge
  // offset taken from the file.
  bool has(std::size_t at, std::size_t n) const { return at <= bytes_.size() && n <= bytes_.size() - at; }
  uint32_t u8(std::size_t at) const { return bytes_[at]; }
  uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
  uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }

 private:
  const std::vector<uint8_t>& bytes_;
};

// One colour channel of a bit-field pixel, widened to 8 bits as SDL widens it:
// scaled to 255 and rounded down (a 5-bit 21 becomes 172). SDL widens the green of
// 5-6-5 pixels through a table of its own instead: the top three bits scaled, the
// low three times 4 (63 becomes 254).
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  bool sixBitTable = false;

  // The mask must not be zero, or the first loop would find no set bit to stop at; KnownFields has
  // to accept the masks first. 0x07E0 gives shift 5 and bits 6.
  static Channel FromMask(uint32_t mask) {
    Channel c{mask, 0, 0};
    while (((mask >> c.shift) & 1u) == 0) ++c.shift;
    while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1u)) ++c.bits;
    return c;
  }
  uint32_t of(uint32_t pixel) const {
    const uint32_t v = (pixel & mask) >> shift;
    // A green of 21 splits into 16 and 5: 16 * 255 / 63 is 64, plus 5 * 4 makes 84.
    if (sixBitTable) return (v & ~7u) * 255 / 63 + (v & 7u) * 4;
    return v * 255 / ((1u << bits) - 1);
  }
};

// The bit fields SDL knows: 5-5-5 and 5-6-5 pixels of 16 bits (red at the top),
// and whole bytes in any order for 32 bits.
bool KnownFields(uint32_t depth, const uint32_t (&masks)[3]) {
  if (depth == 16)
    return (masks[0] == 0x7C00 && masks[1] == 0x03E0 && masks[2] == 0x001F) ||
           (masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F);
  uint32_t seen = 0;
  for (uint32_t m : masks) {
    const bool wholeByte = m == 0xFFu || m == 0xFF00u || m == 0xFF0000u || m == 0xFF000000u;
    // A repeated mask is refused too, so the three channels always come from different bytes.
    if (!wholeByte || (seen & m)) return false;
    seen |= m;
  }
  return true;
}

struct Layout {
  int64_t width = 0;
  int64_t height = 0;  // rows, whatever the order
  bool topDown = false;
  uint32_t depth = 0;
  std::vector<uint32_t> palette;
  Channel red, green, blue;
};

// Entries are stored blue, green, red; with 4-byte entries the last byte is skipped.
bool ReadPalette(const Reader& r, std::size_t at, uint32_t entries, std::size_t entryBytes, Layout& l) {
  if (!r.has(at, entries * entryBytes)) return false;
  for (uint32_t i = 0; i < entries; ++i) {
    const std::size_t e = at + i * entryBytes;
    l.palette.push_back(r.u8(e + 2) << 16 | r.u8(e + 1) << 8 | r.u8(e));
  }
  return true;
}

std::optional<Layout> ReadHeaders(const Reader& r) {
  // The 4 bytes past the file header hold the info header's own length. This check also covers the
  // pixel offset at byte 10, which DecodeBmp reads later.
  if (!r.has(0, kFileHeaderBytes + 4) || r.u8(0) != 'B' || r.u8(1) != 'M') return std::nullopt;
  const uint32_t headerBytes = r.u32(kFileHeaderBytes);
  Layout l;
  uint32_t compression = kUncompressed, colours = 0;
  std::size_t entryBytes = 4;
  if (headerBytes == kCoreHeaderBytes) {
    if (!r.has(kFileHeaderBytes, kCoreHeaderBytes)) return std::nullopt;
    l.width = r.u16(18);
    l.height = r.u16(20);
    l.depth = r.u16(24);
    entryBytes = 3;
  } else if (headerBytes >= kInfoHeaderBytes) {
    if (!r.has(kFileHeaderBytes, kInfoHeaderBytes)) return std::nullopt;
    // Both sizes are signed here, and a negative height marks rows stored from the top. They are
    // widened to 64 bits, so negating even the lowest 32-bit value cannot overflow.
    l.width = static_cast<int32_t>(r.u32(18));
    l.height = static_cast<int32_t>(r.u32(22));
    l.depth = r.u16(28);
    compression = r.u32(30);
    colours = r.u32(46);
  } else {
    return std::nullopt;
  }
  if (l.height < 0) {
    l.topDown = true;
    l.height = -l.height;
  }
  if (l.width <= 0 || l.height <= 0 || l.width > kMaxSide || l.height > kMaxSide) return std::nullopt;

  // The palette starts after the header's declared length, so headers longer than 40 bytes work
  // without their extra fields being read.
  const std::size_t afterHeader = kFileHeaderBytes + headerBytes;
  switch (l.depth) {
    case 1:
    case 4:
    case 8: {
      const uint32_t most = 1u << l.depth;
      if (compression != kUncompressed || colours > most) return std::nullopt;
      // A colour count of 0 means a full palette, 16 entries at 4 bits. A shorter palette is
      // accepted, which is why DecodeBmp checks every index.
      return ReadPalette(r, afterHeader, colours == 0 ? most : colours, entryBytes, l) ? std::optional(l)
                                                                                       : std::nullopt;
    }
    case 24:
      return compression == kUncompressed ? std::optional(l) : std::nullopt;
    case 16:
    case 32: {
      uint32_t masks[3];
      if (compression == kUncompressed) {
        if (l.depth == 16) {
          masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        } else {
          masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
        }
      } else if (compression == kBitFields) {
        // In the longer headers the masks are part of the header; after the short one they follow it.
        const std::size_t at = kFileHeaderBytes + kInfoHeaderBytes;
        if (!r.has(at, 12)) return std::nullopt;
        for (int i = 0; i < 3; ++i) masks[i] = r.u32(at + 4 * i);
      } else {
        return std::nullopt;
      }
      if (!KnownFields(l.depth, masks)) return std::nullopt;
      l.red = Channel::FromMask(masks[0]);
      l.green = Channel::FromMask(masks[1]);
      l.blue = Channel::FromMask(masks[2]);
      // Among the accepted masks only the green of 5-6-5 has six bits.
      l.green.sixBitTable = l.green.bits == 6;
      return l;
    }
    default:
      return std::nullopt;
  }
}

// The bytes that hold pixels in a row, without padding: 3 pixels of 4 bits are 12 bits, so 2
// bytes.
std::size_t RowBytes(int64_t width, uint32_t depth) {
  return static_cast<std::size_t>((width * depth + 7) / 8);
}
// The distance between rows, rounded up to 4 bytes: 5 pixels of 24 bits take 15 bytes and are
// stored in 16.
std::size_t Stride(int64_t width, uint32_t depth) {
  return static_cast<std::size_t>((width * depth + 31) / 32 * 4);
}

}  // namespace

bool DecodeBmp(const std::vector<uint8_t>& file, Surface& out) {
  const Reader r(file);
  const std::optional<Layout> layout = ReadHeaders(r);
  if (!layout) return false;
  const Layout& l = *layout;
  const std::size_t start = r.u32(10);
  const std::size_t stride = Stride(l.width, l.depth);
  // The last row's padding may be missing, as SDL's loader allows.
  if (!r.has(start, stride * static_cast<std::size_t>(l.height - 1) + RowBytes(l.width, l.depth)))
    return false;

  // Decoded into a surface of its own, because a bad palette index can still end the work halfway
  // and out must then be unchanged.
  Surface result(static_cast<int>(l.width), static_cast<int>(l.height));
  for (int y = 0; y < result.height; ++y) {
    // In a bottom-up file the first stored row is the picture's last.
    const std::size_t row = start + stride * static_cast<std::size_t>(l.topDown ? y : result.height - 1 - y);
    uint32_t* dst = &result.at(0, y);
    for (int x = 0; x < result.width; ++x) {
      if (l.depth <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * l.depth;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 gives bit 4, so the shift
        // is 8 - 4 - 4 = 0 and the low half of the byte is taken.
        const uint32_t index = (r.u8(row + bit / 8) >> (8 - l.depth - bit % 8)) & ((1u << l.depth) - 1);
        if (index >= l.palette.size()) return false;
        dst[x] = l.palette[index];
      } else if (l.depth == 24) {
        const std::size_t p = row + static_cast<std::size_t>(x) * 3;
        dst[x] = r.u8(p + 2) << 16 | r.u8(p + 1) << 8 | r.u8(p);
      } else {
        const std::size_t p = row + static_cast<std::size_t>(x) * (l.depth / 8);
        const uint32_t pixel = l.depth == 16 ? r.u16(p) : r.u32(p);
        dst[x] = l.red.of(pixel) << 16 | l.green.of(pixel) << 8 | l.blue.of(pixel);
      }
    }
  }
  out = std::move(result);
  return true;
}

// The buffer starts as zeros, so the header fields not put here, compression among them, and the
// row padding are already right. A 5 x 2 surface has a stride of 16 and makes 54 + 32 = 86 bytes.
std::vector<uint8_t> EncodeBmp(const Surface& in) {
  const std::size_t stride = Stride(in.width, 24);
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(in.height);
  const std::size_t headers = kFileHeaderBytes + kInfoHeaderBytes;
  std::vector<uint8_t> file(headers + pixelBytes, 0);
  auto put = [&file](std::size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<uint32_t>(file.size()), 4);
  put(10, static_cast<uint32_t>(headers), 4);
  put(14, kInfoHeaderBytes, 4);
  put(18, static_cast<uint32_t>(in.width), 4);
  put(22, static_cast<uint32_t>(in.height), 4);  // positive: bottom-up
  put(26, 1, 2);                                 // planes
  put(28, 24, 2);
  put(34, static_cast<uint32_t>(pixelBytes), 4);
  for (int y = 0; y < in.height; ++y) {
    std::size_t p = headers + stride * static_cast<std::size_t>(in.height - 1 - y);
    for (int x = 0; x < in.width; ++x, p += 3) put(p, in.at(x, y), 3);  // little-endian 0xRRGGBB is B, G, R
  }
  return file;
}

bool LoadBmp(const std::string& path, Surface& out) {
  std::string bytes;
  // An empty string from ReadRegularFile means success; the reason for a failure is dropped here.
  if (!ReadRegularFile(path, kMaxBitmapFileBytes, bytes).empty()) return false;
  return DecodeBmp(std::vector<uint8_t>(bytes.begin(), bytes.end()), out);
}

bool SaveBmp(const std::string& path, const Surface& in) {
  // EncodeBmp reads width * height pixels, so the vector must hold exactly that many.
  if (!in.valid() || in.pixels.size() != static_cast<std::size_t>(in.width) * in.height) return false;
  const std::vector<uint8_t> file = EncodeBmp(in);
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Closed before the state is tested, so that an error while flushing the last bytes also counts
  // as a failure.
  stream.close();
  return static_cast<bool>(stream);
}

}  // namespace tolvarin
