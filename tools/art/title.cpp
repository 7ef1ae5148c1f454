/*
 * Draws the looping title strip and the icon pixel by pixel. DrawTitleFrame works on one frame's
 * band of the shared strip, from the back forwards: gradient, stars, then letters with outline and
 * shadow. MakeTitleStrip runs it for each frame, while MakeIcon builds its ground from two
 * finished tiles and sets a flag on top.
 */
#include "art/title.h"

#include <cstdlib>
#include <string>

#include "art/font.h"
#include "art/tileset.h"

namespace tolvarin::art {
namespace {

constexpr int kLetterScale = 5;

void DrawTitleFrame(Image& strip, int frame) {
  const int top = frame * kTitleHeight;
  for (int y = 0; y < kTitleHeight; ++y)
    for (int x = 0; x < kTitleWidth; ++x)
      strip.Set(x, top + y, Mix(MakeRgb(10, 16, 50), MakeRgb(60, 34, 90), y * 256 / kTitleHeight));
  // Stars that twinkle: each has its own phase in the eight-frame loop.
  for (int k = 0; k < 40; ++k) {
    // The hash takes no frame number, so a star stays in place and only its brightness changes.
    int sx = static_cast<int>(Hash(k, 1, 600) % kTitleWidth),
        sy = static_cast<int>(Hash(k, 2, 600) % kTitleHeight);
    int phase = (frame + static_cast<int>(Hash(k, 3, 600) % 8)) % 8;
    // Rises and falls as 0, 1, 2, 3, 4, 3, 2, 1, so the last frame leads back to the first without
    // a jump.
    int glow = phase < 4 ? phase : 8 - phase;
    strip.Set(sx, top + sy, Mix(MakeRgb(60, 60, 110), MakeRgb(255, 255, 230), glow * 64));
  }
  const std::string word = "TOLVARIN";
  const int width = TextWidth(word, kLetterScale);
  const int left = (kTitleWidth - width) / 2;
  const int textTop = (kTitleHeight - kGlyphHeight * kLetterScale) / 2;
  // A shine sweeps across the letters once per loop.
  const int shine = frame * (width + 40) / kTitleFrames - 20;
  // A scratch mask: the letters' colour only has to differ from kTransparent, since the visible
  // colours are worked out below.
  Image letters(kTitleWidth, kTitleHeight, kTransparent);
  DrawText(letters, left, textTop, word, MakeRgb(1, 1, 1), kLetterScale);
  for (int y = 0; y < kTitleHeight; ++y)
    for (int x = 0; x < kTitleWidth; ++x) {
      bool on = letters.At(x, y) != kTransparent;
      if (on) {
        int row = y - textTop;
        Rgb c = Mix(MakeRgb(255, 236, 130), MakeRgb(214, 128, 28), row * 256 / (kGlyphHeight * kLetterScale));
        if ((row % kLetterScale) == 0) c = Shade(c, 30);  // a bevel on each block
        // Halving the row slants the shine, a band seven pixels wide that moves right as the
        // letters go down.
        if (std::abs((x - left) - (y - textTop) / 2 - shine) < 4) c = Mix(c, MakeRgb(255, 255, 255), 190);
        strip.Set(x, top + y, c);
      } else {
        // A background pixel touching a letter, even diagonally, becomes outline. The shadow is
        // tried only after that, so it never covers the outline.
        bool edge = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (letters.Inside(x + dx, y + dy) && letters.At(x + dx, y + dy) != kTransparent) edge = true;
        if (edge)
          strip.Set(x, top + y, MakeRgb(40, 18, 8));
        else if (letters.Inside(x - 2, y - 2) && letters.At(x - 2, y - 2) != kTransparent)
          strip.Set(x, top + y, Mix(strip.At(x, top + y), MakeRgb(1, 1, 1), 150));  // drop shadow
      }
    }
}

}  // namespace

Image MakeTitleStrip() {
  Image strip(kTitleWidth, kTitleHeight * kTitleFrames);
  for (int frame = 0; frame < kTitleFrames; ++frame) DrawTitleFrame(strip, frame);
  return strip;
}

Image MakeIcon() {
  Image icon(kIconSize, kIconSize, kTransparent);
  // A rounded square of meadow (the open-country floor, twice the size) with a lake below.
  Image meadow = MakeTile('0', 0), lake = MakeTile('2', 0);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      // Distances from the corner circles' centres, zero along the straight sides. At (0, 0) both
      // are 10, and 200 is over 100, so the pixel stays transparent.
      int cx = x < 10 ? 10 - x : (x > 53 ? x - 53 : 0), cy = y < 10 ? 10 - y : (y > 53 ? y - 53 : 0);
      if (cx * cx + cy * cy > 100) continue;
      const Image& src = y >= 46 ? lake : meadow;
      Rgb c = src.At((x / 2) % 16, (y / 2) % 16);
      if (cx * cx + cy * cy > 72) c = MakeRgb(30, 50, 30);  // rim
      icon.Set(x, y, c);
    }
  // An SFlag on its pole.
  icon.FillRect(18, 8, 4, 46, MakeRgb(90, 60, 36));
  icon.FillRect(18, 8, 1, 46, MakeRgb(140, 100, 60));
  icon.Disc(20, 7, 3, MakeRgb(250, 220, 90));
  for (int y = 10; y < 38; ++y) {
    // The flag's tip grows two pixels a row, from 22 at y = 10 to 50 at y = 24, then shrinks back
    // to 24 at y = 37.
    int reach = 22 + (y < 24 ? (y - 10) * 2 : (38 - y) * 2);
    for (int x = 22; x < reach; ++x) {
      Rgb c = ((x + y) / 6) % 2 ? MakeRgb(252, 206, 48) : MakeRgb(240, 176, 30);
      icon.Set(x, y, c);
    }
    icon.Set(reach, y, MakeRgb(110, 60, 10));
  }
  icon.FillRect(22, 10, 1, 28, MakeRgb(110, 60, 10));
  DrawText(icon, 27, 19, "S", MakeRgb(180, 30, 30), 2);
  icon.FillRect(12, 52, 16, 3, MakeRgb(110, 100, 90));  // the flag's stone foot
  return icon;
}

}  // namespace tolvarin::art
