/*
 * Pins down the drawing helpers pixel by pixel on surfaces small enough to check by hand. Colour
 * conversion comes first, then rectangle copies with and without a black key, then plain and
 * rounded boxes. The two families treat edges differently: a copy that does not fit is refused
 * whole, while a box is clipped to the surface.
 */
#include "display/draw.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

// Values start at 1, so every pixel is distinct and none is black; keyed and opaque copies of it
// must therefore give the same result.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (std::size_t k = 0; k < s.pixels.size(); ++k) s.pixels[k] = static_cast<uint32_t>(k + 1);
  return s;
}

TEST(Draw, ColoursWrittenBlueHigh) {
  EXPECT_EQ(FromBlueHigh(0xFF0000), 0x0000FFu);  // blue
  EXPECT_EQ(FromBlueHigh(0x00FFFF), 0xFFFF00u);  // yellow
  EXPECT_EQ(FromBlueHigh(0x123456), 0x563412u);
  EXPECT_EQ(kWhite, 0xFFFFFFu);
  EXPECT_EQ(kBlack, 0u);
}

TEST(Draw, CopyOnlyWhenBothRectanglesLieWhollyInside) {
  struct Case {
    int x, y;
    Rect from;
    bool draws;
  };
  // Right and bottom are exclusive: a 4 by 4 copy to (6, 4) fills columns 6 to 9 and rows 4 to 7
  // of the 10 by 8 target, while x = 7 would need column 10.
  const Case cases[] = {
      {0, 0, {0, 0, 4, 4}, true},   {6, 4, {4, 4, 8, 8}, true},   // touching the far edges
      {7, 0, {0, 0, 4, 4}, false},  {0, 5, {0, 0, 4, 4}, false},  // past the target's edges
      {-1, 0, {0, 0, 4, 4}, false}, {0, -1, {0, 0, 4, 4}, false},
      {0, 0, {5, 0, 9, 4}, false},  {0, 0, {0, 5, 4, 9}, false},  // past the source's edges
      {0, 0, {-1, 0, 3, 4}, false}, {0, 0, {2, 2, 2, 4}, false},  // empty
      {0, 0, {3, 3, 1, 1}, false},
  };
  const Surface src = Numbered(8, 8);
  for (const Case& c : cases) {
    for (const bool keyed : {false, true}) {
      Surface dst(10, 8);
      const bool drew =
          keyed ? CopyKeyed(dst, c.x, c.y, src, c.from) : CopyOpaque(dst, c.x, c.y, src, c.from);
      EXPECT_EQ(drew, c.draws) << c.x << "," << c.y;
      EXPECT_EQ(CopyFits(dst, c.x, c.y, src, c.from), c.draws);
      if (!c.draws) {
        // A refused copy must not draw even the part that would have fitted.
        for (uint32_t p : dst.pixels) ASSERT_EQ(p, 0u);
        continue;
      }
      for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
          // Maps the target pixel back to its source: with x = 6 and left = 4, target column 9
          // reads source column 7.
          const int sx = x - c.x + c.from.left, sy = y - c.y + c.from.top;
          const bool inside =
              sx >= c.from.left && sx < c.from.right && sy >= c.from.top && sy < c.from.bottom;
          ASSERT_EQ(dst.at(x, y), inside ? src.at(sx, sy) : 0u) << x << "," << y;
        }
    }
  }
}

TEST(Draw, ColourKeySkipsBlackOnlyOpaqueCopiesIt) {
  Surface src(3, 1);
  src.pixels = {0, 0x000001, 0xFFFFFF};
  Surface keyed(3, 1), opaque(3, 1);
  // Starting from 7 tells a skipped pixel from a copied black one.
  keyed.pixels = opaque.pixels = {7, 7, 7};
  CopyKeyed(keyed, 0, 0, src, {0, 0, 3, 1});
  CopyOpaque(opaque, 0, 0, src, {0, 0, 3, 1});
  EXPECT_EQ(keyed.pixels, (std::vector<uint32_t>{7, 1, 0xFFFFFF}));
  EXPECT_EQ(opaque.pixels, src.pixels);
}

TEST(Draw, CopyWithinOneSurfaceOverlapping) {
  // Columns 0 to 5 move to 2 to 7; a plain left-to-right copy would reread its own output and
  // repeat 1, 2 to the end.
  Surface s = Numbered(8, 1);
  EXPECT_TRUE(CopyOpaque(s, 2, 0, s, {0, 0, 6, 1}));
  EXPECT_EQ(s.pixels, (std::vector<uint32_t>{1, 2, 1, 2, 3, 4, 5, 6}));
}

TEST(Draw, BoxIsFilledAndOutlinedRightAndBottomExclusive) {
  Surface s(8, 6);
  s.pixels.assign(s.pixels.size(), 9);
  DrawBox(s, 1, 1, 6, 5, 2, 3);
  const char* want[] = {
      "99999999",  //
      "93333399",  //
      "93222399",  //
      "93222399",  //
      "93333399",  //
      "99999999",
  };
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(s.at(x, y), static_cast<uint32_t>(want[y][x] - '0')) << x << "," << y;
  // Clipped, not wrapped, at the surface's edges.
  Surface t(4, 4);
  // Only the top edge, at row 2, lies on the surface, so (3, 3) shows the fill.
  DrawBox(t, -2, 2, 10, 10, 2, 3);
  EXPECT_EQ(t.at(0, 1), 0u);
  EXPECT_EQ(t.at(3, 2), 3u);
  EXPECT_EQ(t.at(3, 3), 2u);
}

TEST(Draw, RoundedBoxCutsItsCorners) {
  Surface s(20, 8);
  s.pixels.assign(s.pixels.size(), 9);
  DrawRoundedBox(s, 0, 0, 20, 8, 10, 2, 2, 3);
  EXPECT_EQ(s.at(0, 0), 9u);  // the corners stay as they were
  EXPECT_EQ(s.at(19, 0), 9u);
  EXPECT_EQ(s.at(0, 7), 9u);
  EXPECT_EQ(s.at(19, 7), 9u);
  EXPECT_EQ(s.at(1, 0), 3u);  // the outline goes round them
  EXPECT_EQ(s.at(0, 1), 3u);
  EXPECT_EQ(s.at(10, 0), 3u);
  EXPECT_EQ(s.at(10, 7), 3u);
  EXPECT_EQ(s.at(10, 4), 2u);
  EXPECT_EQ(s.at(19, 4), 3u);
}

}  // namespace
}  // namespace tolvarin
