#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/media/bitmap_file.h"
#include "platform/media/gamma_lookup.h"
#include "platform/media/text_renderer.h"

namespace tolvarin {
namespace {

std::string TempFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".bmp")).string();
}

TEST(Media, BitmapRoundTripKeepsEveryPixel) {
  Surface s(37, 5);  // a width whose rows need padding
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

TEST(Media, MissingBitmapLeavesTheSurface) {
  Surface s(2, 2);
  EXPECT_FALSE(LoadBmp("/nonexistent/tolvarin/none.bmp", s));
  EXPECT_EQ(s.width, 2);
  EXPECT_FALSE(SaveBmp(TempFile("tolvarin_empty"), Surface()));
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
  ApplyRamp(in, ramp, out);
  EXPECT_EQ(out.width, 2);
  EXPECT_EQ(out.pixels[0], 0x105F7Fu);
  EXPECT_EQ(out.pixels[1], 0x00FF00u);
  for (int i = 0; i < 256; ++i) ramp.green[i] = ramp.blue[i] = ramp.red[i];
  ApplyRamp(in, ramp, out);
  EXPECT_EQ(out.pixels, in.pixels);
}

// The lookup tables made for one ramp must not serve the next one.
TEST(Media, EachRampInTurnIsApplied) {
  Surface in(3, 1), out;
  in.pixels = {0x10A0FF, 0x000000, 0x7F8001};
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
  EXPECT_GT(touched, full);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(s.at(0, y), 0x000080u);  // left of the text
}

TEST_F(Text, Latin1IsItsOwnCharacterAndEdgesClip) {
  Surface a(40, 20), b(40, 20);
  DrawLatin1Text(a, 0, 0, "N\xF8j", 0xFFFFFF);  // "Nøj"
  DrawLatin1Text(b, 0, 0, "Noj", 0xFFFFFF);
  EXPECT_NE(a.pixels, b.pixels);
  Surface c(10, 10);
  DrawLatin1Text(c, -5, -8, "Wide text past every edge", 0xFFFFFF);
  DrawLatin1Text(c, 8, 8, "W", 0xFFFFFF);
  DrawLatin1Text(c, 100, 100, "W", 0xFFFFFF);
  DrawLatin1Text(c, 0, 0, "", 0xFFFFFF);
  EXPECT_EQ(c.pixels.size(), 100u);
}

}  // namespace
}  // namespace tolvarin
