/*
 * Checks bitmap files, the gamma lookup and text drawing on small in-memory surfaces. The bitmap
 * tests save and reload a picture, or build file bytes with BmpBytes, damage some of them and
 * decode the result; a refused file must leave the target surface as it was. The gamma tests
 * compare ApplyRamp with values worked out per channel, reusing one output surface across ramps.
 * The text tests need the font on disk, and check colours and extents rather than exact glyph
 * shapes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/bitmap_file.h"
#include "platform/media/gamma_lookup.h"
#include "platform/media/text_renderer.h"
#include "support/bmp_bytes.h"

namespace tolvarin {
namespace {

// The process id in the name keeps test processes running at the same time from overwriting each
// other's file.
std::string TempFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".bmp")).string();
}

TEST(Media, BitmapRoundTripKeepsEveryPixel) {
  Surface s(37, 5);  // a width whose rows need padding
  // Each step adds 1 to red, 2 to green and 3 to blue, with carries, so no two pixels match and a
  // swapped channel, row or column would show.
  for (std::size_t k = 0; k < s.pixels.size(); ++k)
    s.pixels[k] = static_cast<uint32_t>(k * 0x010203u) & 0xFFFFFF;
  const std::string path = TempFile("tolvarin_roundtrip");
  ASSERT_TRUE(SaveBmp(path, s));
  Surface back;
  ASSERT_TRUE(LoadBmp(path, back));
  std::filesystem::remove(path);
  EXPECT_EQ(back.width, 37);
  EXPECT_EQ(back.height, 5);
  EXPECT_EQ(back.pixels, s.pixels);
}

// A failed load must keep the old 2 by 2 size, and saving a surface with no pixels must report
// failure.
TEST(Media, MissingBitmapLeavesTheSurface) {
  Surface s(2, 2);
  EXPECT_FALSE(LoadBmp("/nonexistent/tolvarin/none.bmp", s));
  EXPECT_EQ(s.width, 2);
  EXPECT_FALSE(SaveBmp(TempFile("tolvarin_empty"), Surface()));
}

// Rows stored bottom-up unless the height is negative; palette entries by index.
TEST(Media, BitmapRowOrderAndPalettes) {
  const std::vector<uint32_t> palette = {0x000000, 0x102030, 0xA0B0C0};
  // Two rows of two 8-bit indices, each padded to four bytes.
  const std::vector<uint8_t> rows = {1, 2, 0, 0, 2, 0, 0, 0};
  Surface up, down;
  // The first stored row, indices 1 and 2, becomes the bottom row for height 2 and the top row for
  // height -2. The two zero bytes after each pair are padding and must not turn up as pixels.
  ASSERT_TRUE(DecodeBmp(testing::BmpBytes({40, 2, 2, 8, 0, palette, {}, rows}), up));
  ASSERT_TRUE(DecodeBmp(testing::BmpBytes({40, 2, -2, 8, 0, palette, {}, rows}), down));
  EXPECT_EQ(up.pixels, (std::vector<uint32_t>{0xA0B0C0, 0x000000, 0x102030, 0xA0B0C0}));
  EXPECT_EQ(down.pixels, (std::vector<uint32_t>{0x102030, 0xA0B0C0, 0xA0B0C0, 0x000000}));
}

// Every broken file is refused without touching the surface; a file whose last row
// lacks only its padding is read, as SDL read it.
TEST(Media, BrokenBitmapsAreRefused) {
  // Three 24-bit pixels take 9 bytes, padded to 12, so the two rows fill 24 bytes. Cutting 3 bytes
  // off the end removes only padding; cutting 4 reaches the last pixel.
  const testing::BmpSpec good{40, 3, 2, 24, 0, {}, {}, std::vector<uint8_t>(24, 0x7F)};
  // Writes a little-endian 32-bit header field. The offsets used below are 10 for the start of the
  // pixels, 14 for the header size, 18 for the width, 22 for the height and 30 for the
  // compression; the bit depth is at 28.
  auto put32 = [](std::vector<uint8_t>& f, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    bool read;
  };
  // Some values are picked to upset size arithmetic: a pixel start of 0xFFFFFFF0 plus 24 bytes
  // wraps to 8 in 32 bits, and 0xFFFFFFFD is -3 when read as signed. The decoder has to reject
  // them before it reads or allocates by them.
  const Case cases[] = {
      {"untouched", [](std::vector<uint8_t>&) {}, true},
      {"the last row's padding missing", [](std::vector<uint8_t>& f) { f.resize(f.size() - 3); }, true},
      {"empty", [](std::vector<uint8_t>& f) { f.clear(); }, false},
      {"no BM", [](std::vector<uint8_t>& f) { f[0] = 'X'; }, false},
      {"words instead of a header",
       [](std::vector<uint8_t>& f) {
         const char text[] = "BM this is no picture";
         f.assign(text, text + std::strlen(text));
       },
       false},
      {"the header cut short", [](std::vector<uint8_t>& f) { f.resize(30); }, false},
      {"a pixel cut short", [](std::vector<uint8_t>& f) { f.resize(f.size() - 4); }, false},
      {"pixels past the end", [put32](std::vector<uint8_t>& f) { put32(f, 10, 0xFFFFFFF0u); }, false},
      {"a header size nobody uses", [put32](std::vector<uint8_t>& f) { put32(f, 14, 20); }, false},
      {"no width", [put32](std::vector<uint8_t>& f) { put32(f, 18, 0); }, false},
      {"a negative width", [put32](std::vector<uint8_t>& f) { put32(f, 18, 0xFFFFFFFDu); }, false},
      {"no height", [put32](std::vector<uint8_t>& f) { put32(f, 22, 0); }, false},
      {"a huge size in a small file", [put32](std::vector<uint8_t>& f) { put32(f, 18, 1u << 30); }, false},
      {"a size past any picture", [put32](std::vector<uint8_t>& f) { put32(f, 22, 0x7FFFFFFFu); }, false},
      {"run-length compressed", [put32](std::vector<uint8_t>& f) { put32(f, 30, 1); }, false},
      {"2 bits a pixel", [](std::vector<uint8_t>& f) { f[28] = 2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = testing::BmpBytes(good);
    c.spoil(file);
    // The 1 by 1 surface with a marker colour shows whether a refusal changed either the size or
    // the pixels.
    Surface s(1, 1);
    s.pixels[0] = 0x123456;
    EXPECT_EQ(DecodeBmp(file, s), c.read);
    if (c.read) {
      EXPECT_EQ(s.width, 3);
      EXPECT_EQ(s.pixels, std::vector<uint32_t>(6, 0x7F7F7F));
    } else {
      EXPECT_EQ(s.width, 1);
      EXPECT_EQ(s.pixels[0], 0x123456u);
    }
  }

  const std::vector<uint32_t> two = {0x000000, 0xFFFFFF};
  struct Listed {
    const char* name;
    testing::BmpSpec spec;
  };
  // Here the sizes are plausible but the palette or the channel masks are not. Index 5 has no
  // entry among two colours, and 1 bit a pixel allows two colours, not three. The 12-byte header
  // carries no colour count, so 8 bits implies 256 entries. Compression 3 means the masks come
  // from the file: 0xFFF00000 is 12 bits wide, and 0xF00 only 4.
  const Listed listed[] = {
      {"an index past the palette", {40, 1, 1, 8, 0, two, {}, {5, 0, 0, 0}}},
      {"more colours than the depth holds", {40, 1, 1, 1, 0, {1, 2, 3}, {}, {0, 0, 0, 0}}},
      {"a palette cut short", {12, 1, 1, 8, 0, two, {}, {}}},
      {"fields that are not whole bytes", {40, 1, 1, 32, 3, {}, {0xFFF00000, 0xFF00, 0xFF}, {0, 0, 0, 0}}},
      {"two fields on one byte", {40, 1, 1, 32, 3, {}, {0xFF, 0xFF, 0xFF00}, {0, 0, 0, 0}}},
      {"16-bit fields of 4 bits", {40, 1, 1, 16, 3, {}, {0xF00, 0xF0, 0xF}, {0, 0, 0, 0}}},
      {"fields on 24 bits", {40, 1, 1, 24, 3, {}, {0xFF0000, 0xFF00, 0xFF}, {0, 0, 0, 0}}},
  };
  for (const Listed& c : listed) {
    SCOPED_TRACE(c.name);
    Surface s;
    EXPECT_FALSE(DecodeBmp(testing::BmpBytes(c.spec), s));
    // The surface began empty, so it must still be invalid after the refusal.
    EXPECT_FALSE(s.valid());
  }
}

TEST(Media, RampIsAPerChannelLookup) {
  GammaRamp ramp;
  for (int i = 0; i < 256; ++i) {
    ramp.red[i] = static_cast<uint16_t>(i * 257);
    ramp.green[i] = static_cast<uint16_t>((255 - i) * 257);
    ramp.blue[i] = static_cast<uint16_t>(i * 128);  // 0..32640: output i / 2
  }
  Surface in(2, 1), out;
  in.pixels = {0x10A0FF, 0x000000};
  // The top byte of each 16-bit level is the output. For 0x10A0FF, red 0x10 gives 0x1010 and so
  // 0x10, green 0xA0 gives 255 - 160 = 0x5F, and blue 0xFF gives 32640 = 0x7F80 and so 0x7F.
  ApplyRamp(in, ramp, out);
  EXPECT_EQ(out.width, 2);
  EXPECT_EQ(out.pixels[0], 0x105F7Fu);
  EXPECT_EQ(out.pixels[1], 0x00FF00u);
  // With i * 257 in all three channels the top byte is i again, so the picture must come back
  // unchanged.
  for (int i = 0; i < 256; ++i) ramp.green[i] = ramp.blue[i] = ramp.red[i];
  ApplyRamp(in, ramp, out);
  EXPECT_EQ(out.pixels, in.pixels);
}

// The lookup tables made for one ramp must not serve the next one.
TEST(Media, EachRampInTurnIsApplied) {
  Surface in(3, 1), out;
  in.pixels = {0x10A0FF, 0x000000, 0x7F8001};
  // Returning to shift 1 after 2 also checks that an earlier ramp can be applied again. Each ramp
  // is a new local that may sit at the same address as the last, so its contents have to decide
  // the result. Pixel 0x7F8001 becomes 0x3F7F00 for shift 1 and 0x1F7F00 for shift 2.
  for (const int shift : {1, 2, 1}) {
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
      ramp.red[i] = static_cast<uint16_t>((i >> shift) << 8);
      ramp.green[i] = static_cast<uint16_t>((255 - i) << 8);
      ramp.blue[i] = static_cast<uint16_t>((i >> (shift + 1)) << 8);
    }
    ApplyRamp(in, ramp, out);
    for (std::size_t k = 0; k < in.pixels.size(); ++k) {
      const uint32_t p = in.pixels[k];
      const uint32_t want = static_cast<uint32_t>(ramp.red[(p >> 16) & 0xFF] >> 8) << 16 |
                            static_cast<uint32_t>(ramp.green[(p >> 8) & 0xFF] >> 8) << 8 |
                            static_cast<uint32_t>(ramp.blue[p & 0xFF] >> 8);
      EXPECT_EQ(out.pixels[k], want) << "shift " << shift << ", pixel " << k;
    }
  }
}

// A skip in SetUp also keeps the test body from running, so machines without the font report a
// skip and not a failure.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no font at " << kFontPath;
  }
};

TEST_F(Text, DrawsInTheColourOverAnUntouchedBackground) {
  Surface s(80, 20);
  s.pixels.assign(s.pixels.size(), 0x000080);
  DrawLatin1Text(s, 2, 2, "Hello", 0xFF0000);
  int full = 0, touched = 0;
  for (uint32_t p : s.pixels) {
    if (p == 0x000080) continue;
    ++touched;
    // A blend of the text colour over the background: no green ever.
    ASSERT_EQ(p & 0x00FF00, 0u);
    if (p == 0xFF0000) ++full;
  }
  EXPECT_GT(full, 10);
  // More touched than full pixels means that some are partial blends, as on smoothed glyph edges.
  EXPECT_GT(touched, full);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(s.at(0, y), 0x000080u);  // left of the text
}

TEST_F(Text, Latin1IsItsOwnCharacterAndEdgesClip) {
  Surface a(40, 20), b(40, 20);
  // The escape ends at F8 because j is not a hex digit. That single byte must not draw the same as
  // a plain o.
  DrawLatin1Text(a, 0, 0, "N\xF8j", 0xFFFFFF);  // "Nøj"
  DrawLatin1Text(b, 0, 0, "Noj", 0xFFFFFF);
  EXPECT_NE(a.pixels, b.pixels);
  Surface c(10, 10);
  // The text starts beyond the top-left corner, then near the bottom-right one, then wholly
  // outside, and last is empty; each call must return with the surface still 10 by 10.
  DrawLatin1Text(c, -5, -8, "Wide text past every edge", 0xFFFFFF);
  DrawLatin1Text(c, 8, 8, "W", 0xFFFFFF);
  DrawLatin1Text(c, 100, 100, "W", 0xFFFFFF);
  DrawLatin1Text(c, 0, 0, "", 0xFFFFFF);
  EXPECT_EQ(c.pixels.size(), 100u);
}

}  // namespace
}  // namespace tolvarin
