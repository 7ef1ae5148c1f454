// Our picture files and text against SDL's own loader, writer and font renderer,
// which the game used before: the same pixels, the same bytes.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/bitmap_file.h"
#include "platform/media/text_renderer.h"
#include "state/latin1.h"
#include "support/bmp_bytes.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

// SDL_LoadBMP, converted as the game converted it; an invalid surface when SDL refuses.
Surface LoadWithSdl(const std::vector<uint8_t>& file) {
  Surface out;
  // SDL reads straight from the vector's bytes, which stay alive through the call; the 1 makes SDL
  // close the stream itself, on failure too.
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (!loaded) return out;
  // One format for every depth: 32 bits a pixel with the top byte unused, so the loop below can
  // read whole words.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return out;
  out = Surface(rgb->w, rgb->h);
  // Rows are found by pitch, which counts bytes and may exceed the visible width. The mask drops
  // the unused top byte, so only colour takes part in comparisons.
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x)
      out.at(x, y) = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                       static_cast<std::size_t>(y) * rgb->pitch)[x] &
                     0xFFFFFF;
  SDL_FreeSurface(rgb);
  return out;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened comes back as an empty
// vector.
std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SDL's picture or its refusal; the first differing pixel says where they part.
void ExpectSameAsSdl(const std::vector<uint8_t>& file) {
  const Surface sdl = LoadWithSdl(file);
  Surface ours;
  const bool decoded = DecodeBmp(file, ours);
  // A refusal must be mutual. ASSERT leaves only this helper, so a caller's loop goes on to its
  // next file.
  ASSERT_EQ(decoded, sdl.valid()) << SDL_GetError();
  if (!decoded) return;
  // The sizes must agree before the pixels are walked: std::mismatch takes no end for the second
  // range and would read past a smaller picture.
  ASSERT_EQ(ours.width, sdl.width);
  ASSERT_EQ(ours.height, sdl.height);
  const auto parted = std::mismatch(ours.pixels.begin(), ours.pixels.end(), sdl.pixels.begin());
  // The index counts row by row: in a picture 5 wide, pixel 7 is x 2, y 1.
  if (parted.first != ours.pixels.end())
    ADD_FAILURE() << "pixel " << (parted.first - ours.pixels.begin()) << ": ours " << std::hex
                  << *parted.first << ", SDL's " << *parted.second;
}

TEST(BitmapAgainstSdl, EveryShippedPictureLoadsTheSame) {
  // Counted so that a folder without pictures cannot pass.
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(TOLVARIN_BUILD_DATA_DIR)) {
    if (entry.path().extension() != ".bmp") continue;
    SCOPED_TRACE(entry.path().string());
    ExpectSameAsSdl(ReadAll(entry.path()));
    ++pictures;
  }
  EXPECT_GE(pictures, 3);  // the tiles, the sprites and the explosion at least
}

// Rows of bytes that run through many values, padding included.
std::vector<uint8_t> Ramp(std::size_t n, unsigned seed) {
  std::vector<uint8_t> v(n);
  // The sum wraps at 256, and i >> 3 shifts the pattern by one every eight bytes. With seed 1,
  // byte 0 is 1, byte 1 is 38 and byte 8 is 1 + 296 + 1 = 298, stored as 42.
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 37 + (i >> 3));
  return v;
}

// Every 16-bit value once: 256 x 256 pixels, bytes low first.
std::vector<uint8_t> Every16BitValue() {
  // The value 0x1234 is stored as 0x34, 0x12. A row of 256 pixels takes 512 bytes, a multiple of
  // four, so these rows need no padding.
  std::vector<uint8_t> v;
  for (uint32_t i = 0; i < 65536; ++i)
    v.insert(v.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)});
  return v;
}

TEST(BitmapAgainstSdl, EveryDepthAndOrderLoadsTheSame) {
  std::vector<uint32_t> palette256;
  // The multiplier is odd, so all 256 colours differ and a wrong palette index shows as a wrong
  // colour. Entry 1, for example, is 0x412315.
  for (uint32_t i = 0; i < 256; ++i) palette256.push_back((i * 0x010305u + 0x402010u) & 0xFFFFFF);
  const std::vector<uint32_t> palette16(palette256.begin(), palette256.begin() + 16);
  const std::vector<uint32_t> palette2 = {0x123456, 0xFEDCBA};
  struct Case {
    const char* name;
    testing::BmpSpec spec;
  };
  // Each Ramp length is the padded row size times the number of rows. Rows are rounded up to four
  // bytes: 5 pixels of 24 bits take 15 bytes, stored as 16, and 9 pixels of 4 bits take 5, stored
  // as 8. A negative height marks a top-down picture and still counts as that many rows. A new
  // case has to keep to this arithmetic.
  const Case cases[] = {
      {"24 bits, odd width", {40, 5, 3, 24, 0, {}, {}, Ramp(16 * 3, 1)}},
      {"24 bits, top-down", {40, 5, -3, 24, 0, {}, {}, Ramp(16 * 3, 2)}},
      {"24 bits, a longer header", {124, 2, 2, 24, 0, {}, {}, Ramp(8 * 2, 3)}},
      {"32 bits", {40, 3, 2, 32, 0, {}, {}, Ramp(12 * 2, 4)}},
      {"32 bits, bit fields", {40, 3, 2, 32, 3, {}, {0x0000FF00, 0x00FF0000, 0xFF000000}, Ramp(12 * 2, 5)}},
      {"16 bits, 5-5-5", {40, 3, 2, 16, 0, {}, {}, Ramp(8 * 2, 6)}},
      {"16 bits, 5-6-5 fields", {40, 3, 2, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, Ramp(8 * 2, 7)}},
      {"16 bits, 5-5-5, every value", {40, 256, 256, 16, 0, {}, {}, Every16BitValue()}},
      {"16 bits, 5-6-5, every value", {40, 256, 256, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, Every16BitValue()}},
      {"32 bits, fields off the byte, which SDL refuses",
       {40, 3, 2, 32, 3, {}, {0x000FF000, 0x00000FF0, 0x0FF00000}, Ramp(12 * 2, 12)}},
      {"16 bits, 4-4-4 fields, which SDL refuses",
       {40, 256, 256, 16, 3, {}, {0x0F00, 0x00F0, 0x000F}, Every16BitValue()}},
      {"8 bits, full palette", {40, 7, 3, 8, 0, palette256, {}, Ramp(8 * 3, 8)}},
      {"4 bits, top-down", {40, 9, -2, 4, 0, palette16, {}, Ramp(8 * 2, 9)}},
      {"1 bit", {40, 13, 2, 1, 0, palette2, {}, Ramp(4 * 2, 10)}},
      {"8 bits, OS/2 header", {12, 3, 2, 8, 0, palette256, {}, Ramp(4 * 2, 11)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameAsSdl(testing::BmpBytes(c.spec));
  }
}

TEST(BitmapAgainstSdl, SavedFileIsByteForByteSdls) {
  Surface s(37, 5);  // rows that need padding
  // An odd multiplier gives each of the 185 pixels its own colour, so swapped rows or channels
  // change the file.
  for (std::size_t k = 0; k < s.pixels.size(); ++k)
    s.pixels[k] = static_cast<uint32_t>(k * 0x0A0703u) & 0xFFFFFF;
  // The process id keeps test processes running side by side off each other's files.
  const std::string ours =
      (fs::temp_directory_path() / ("tolvarin_ours" + std::to_string(::getpid()))).string();
  const std::string sdls =
      (fs::temp_directory_path() / ("tolvarin_sdls" + std::to_string(::getpid()))).string();
  ASSERT_TRUE(SaveBmp(ours, s));
  // The view borrows the pixels of s and copies nothing, so s must outlive it, and freeing the
  // view leaves them alone. The pitch is in bytes: 37 pixels make 148.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(s.pixels.data(), s.width, s.height, 32, s.width * 4,
                                                         SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(SDL_SaveBMP(view, sdls.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(view);
  // Both writes were asserted first, because two files that could not be read would compare equal
  // as empty vectors.
  EXPECT_EQ(ReadAll(ours), ReadAll(sdls));
  fs::remove(ours);
  fs::remove(sdls);
}

// The game's text drawing before it had its own: SDL2_ttf's blended line, its
// coverage blended onto the surface.
void DrawWithSdlTtf(TTF_Font* font, Surface& target, int x, int y, std::string_view latin1, uint32_t rgb) {
  // Full alpha in the colour leaves the rendered alpha to mean glyph coverage alone. 0xFFE080
  // splits into 255, 224 and 128.
  const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                         255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, Latin1ToUtf8(latin1).c_str(), colour);
  if (!rendered) return;
  // ARGB8888 puts the coverage in the top byte, where the shift by 24 below finds it.
  SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  ASSERT_NE(glyphs, nullptr);
  // Adding 127 rounds to the nearest value. With 255 over 100 at coverage 128, the sum is 45340:
  // plain division would give 177, this gives 178. Coverage 255 returns the text colour exactly.
  auto mix = [](uint32_t over, uint32_t under, uint32_t a) {
    return (over * a + under * (255 - a) + 127) / 255;
  };
  // Both loops are clipped to the target before any pixel is touched. At y -4 the first glyph row
  // used is 4; at y 470 on a surface 480 high at most 10 rows are drawn.
  for (int gy = std::max(0, -y); gy < std::min(glyphs->h, target.height - y); ++gy) {
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                        static_cast<std::size_t>(gy) * glyphs->pitch);
    for (int gx = std::max(0, -x); gx < std::min(glyphs->w, target.width - x); ++gx) {
      const uint32_t a = src[gx] >> 24;
      if (a == 0) continue;
      // A reference to the target pixel: all three old channels are read before the blended value
      // replaces them.
      uint32_t& d = target.at(x + gx, y + gy);
      d = mix((rgb >> 16) & 0xFF, (d >> 16) & 0xFF, a) << 16 |
          mix((rgb >> 8) & 0xFF, (d >> 8) & 0xFF, a) << 8 | mix(rgb & 0xFF, d & 0xFF, a);
    }
  }
  SDL_FreeSurface(glyphs);
}

TEST(TextAgainstSdlTtf, EveryStringDrawsTheSamePixels) {
  if (!fs::exists(kFontPath)) GTEST_SKIP() << "no font at " << kFontPath;
  // TTF_Init counts its calls, so it is called only when the library is not up yet.
  ASSERT_TRUE(TTF_WasInit() != 0 || TTF_Init() == 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFont(kFontPath, kFontPixels);
  ASSERT_NE(font, nullptr) << TTF_GetError();

  // The two printable ranges of Latin-1; the control codes from 0x7F to 0x9F are left out. The
  // counters are int, as a signed char could never reach 0xFF.
  std::string ascii, latin1;
  for (int c = 0x20; c < 0x7F; ++c) ascii += static_cast<char>(c);
  for (int c = 0xA0; c <= 0xFF; ++c) latin1 += static_cast<char>(c);
  // A \x escape swallows every hex digit after it, so each one here is followed by a character
  // outside 0-9 and a-f, or by another escape.
  const std::string texts[] = {
      ascii,
      latin1,
      "N\xf8jabroq Mountain",
      "\xc5\xc9\xd1 \xc0 high accents, \xe7\xfe\xff low tails",  // past the ascent and the descent
      "jump: j first and last j",                                // a glyph left of the pen
      "ffi fl ffj Tj AV LT",                                     // glyphs whose boxes overlap
      "soft\xadhyphen \xad",
      "  spaces round  ",
      "Do you want to quit? (Y/N/Retry)",
      // The widest sign of the world: 599 of the banner's 600 pixels.
      "Amazing Cavern. West: the spirit's gallery. East: the crystal pool. Southeast: a sealed stone.",
  };
  struct Where {
    int x, y;
  };
  // One place well inside, one cut by the left and top edges, one with only 80 columns and 10 rows
  // left before the right and bottom edges.
  const Where places[] = {{4, 3}, {-7, -4}, {560, 470}};
  for (const std::string& text : texts) {
    for (const Where& at : places) {
      SCOPED_TRACE(text + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
      Surface ours(640, 480), sdls(640, 480);
      // Both surfaces start from the same varied background, so an error in blending with what
      // lies beneath shows up. Comparing whole surfaces also catches pixels drawn outside the
      // text.
      for (std::size_t k = 0; k < ours.pixels.size(); ++k)
        ours.pixels[k] = static_cast<uint32_t>(k * 2654435761u) & 0xFFFFFF;
      sdls.pixels = ours.pixels;
      DrawLatin1Text(ours, at.x, at.y, text, 0xFFE080);
      DrawWithSdlTtf(font, sdls, at.x, at.y, text, 0xFFE080);
      EXPECT_EQ(ours.pixels, sdls.pixels);
    }
  }
  TTF_CloseFont(font);
}

}  // namespace
}  // namespace tolvarin
