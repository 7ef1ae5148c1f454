// Doors, the pass gate, signs, pickups, the warp door, shrine markers and the special cells.
#include "art/font.h"
#include "art/painters.h"
#include "art/palette.h"

namespace tolvarin::art {
namespace {

// Fills the whole cell, so it has to run before the leaf or doorway. Those cover columns 2 to 13
// from row 2 down, which leaves two-pixel posts and a lintel but no sill.
void DoorFrame(Image& t, const Palette& p) {
  t.FillRect(0, 0, kTile, kTile, p.stone);
  t.FillRect(0, 0, kTile, 1, p.stoneLight);
  t.FillRect(0, 0, 1, kTile, p.stoneLight);
  t.FillRect(15, 0, 1, kTile, p.stoneDark);
}

// Planks are three columns wide: x = 2 is wood lightened by 12, x = 3 plain wood, x = 4 the dark
// seam, repeating up to a seam at x = 13. The bands come last so they cross the seams.
void DoorLeaf(Image& t, const Palette& p, Rgb band) {
  for (int y = 2; y < kTile; ++y)
    for (int x = 2; x < 14; ++x) t.Set(x, y, (x - 2) % 3 == 2 ? p.woodDark : Shade(p.wood, (x % 3) * 6));
  t.FillRect(2, 4, 12, 1, band);
  t.FillRect(2, 11, 12, 1, band);
}

}  // namespace

void PaintClosedDoor(Image& t, int style) {
  const Palette& p = StylePalette(style);
  DoorFrame(t, p);
  DoorLeaf(t, p, MakeRgb(70, 70, 76));
  t.FillRect(11, 7, 2, 2, MakeRgb(240, 200, 60));  // handle
}

void PaintOpenDoor(Image& t, int style) {
  const Palette& p = StylePalette(style);
  DoorFrame(t, p);
  // The doorway shows the floor beyond in shadow; the leaf stands open against the left post.
  for (int y = 2; y < kTile; ++y)
    for (int x = 2; x < 14; ++x) t.Set(x, y, Mix(FloorPixel(style, x, y), MakeRgb(20, 16, 12), 130));
  // The leaf is squeezed into columns 2 to 4 and its bands keep rows 4 and 11 from DoorLeaf, so
  // change both places if the bands move.
  t.FillRect(2, 2, 3, 14, p.wood);
  t.FillRect(4, 2, 1, 14, p.woodDark);
  t.FillRect(2, 4, 3, 1, MakeRgb(70, 70, 76));
  t.FillRect(2, 11, 3, 1, MakeRgb(70, 70, 76));
}

void PaintLockedDoor(Image& t, int style, Rgb lock) {
  const Palette& p = StylePalette(style);
  DoorFrame(t, p);
  DoorLeaf(t, p, lock);
  // A padlock in the key's colour.
  t.Ring(8, 6, 2, Shade(lock, -70));
  // The body covers the ring from row 7 down, leaving rows 4 to 6 as the shackle, so the ring must
  // be drawn first.
  t.FillRect(5, 7, 7, 6, lock);
  t.Frame(5, 7, 7, 6, Shade(lock, -80));
  t.FillRect(6, 8, 2, 1, Shade(lock, 60));
  t.FillRect(8, 9, 1, 3, MakeRgb(20, 16, 16));
}

void PaintPassGate(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  t.FillRect(0, 2, 3, 13, p.stoneDark);
  t.FillRect(13, 2, 3, 13, p.stoneDark);
  t.FillRect(1, 2, 1, 13, p.stoneLight);
  t.FillRect(14, 2, 1, 13, p.stoneLight);
  // Diagonal stripes two pixels wide: on row 6, x = 3 gives 9 / 2 = 4, even and red, while x = 4
  // and 5 both give 5, white.
  for (int x = 3; x < 13; ++x)
    for (int y = 6; y < 10; ++y)
      t.Set(x, y, ((x + y) / 2) % 2 ? MakeRgb(240, 240, 232) : MakeRgb(220, 40, 40));
  // The ticket the gate wants.
  t.FillRect(4, 3, 8, 10, MakeRgb(250, 246, 220));
  t.Frame(4, 3, 8, 10, MakeRgb(60, 60, 120));
  DrawText(t, 7, 5, "P", MakeRgb(40, 60, 180));
  t.Set(7, 10, MakeRgb(40, 60, 180));
}

void PaintSign(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  t.FillRect(7, 10, 2, 6, p.woodDark);
  t.FillRect(1, 2, 14, 9, p.woodLight);
  t.Frame(1, 2, 14, 9, p.woodDark);
  for (int y = 4; y <= 8; y += 2)
    for (int x = 3; x < 13; ++x)
      if (Hash(x, y, 100) % 5 != 0) t.Set(x, y, MakeRgb(60, 40, 24));
}

void PaintPickup(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  Rgb gold = MakeRgb(250, 208, 60);
  t.FillRect(2, 8, 12, 6, p.wood);
  t.FillRect(2, 5, 12, 3, p.woodLight);
  t.Frame(2, 5, 12, 9, p.woodDark);
  t.FillRect(2, 8, 12, 1, gold);
  t.FillRect(7, 7, 2, 3, gold);
  t.FillRect(2, 14, 12, 1, Mix(p.floor, MakeRgb(0, 0, 0), 100));
  // A sparkle: something worth taking.
  t.Set(13, 1, MakeRgb(255, 255, 255));
  t.Set(12, 2, MakeRgb(255, 255, 200));
  t.Set(14, 2, MakeRgb(255, 255, 200));
  t.Set(13, 3, MakeRgb(255, 255, 200));
  t.Set(13, 2, MakeRgb(255, 255, 255));
}

void PaintWarpDoor(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  t.FillRect(1, 1, 14, 15, p.stoneDark);
  t.Disc(8, 5, 6, p.stoneDark);
  for (int y = 2; y < kTile; ++y)
    for (int x = 3; x < 13; ++x) {
      // Doubled coordinates put the centre at (7.5, 9.5) without fractions, so r is four times the
      // squared distance.
      int dx = x * 2 - 15, dy = y * 2 - 19;
      int r = dx * dx + dy * dy;
      // Above row 6, pixels outside the arch are skipped and keep the stone: (3, 5) gives 25 + 1,
      // over 20.
      if (y < 6 && (x - 8) * (x - 8) + (y - 6) * (y - 6) > 20) continue;
      // The x / 3 term breaks the mirror symmetry: (4, 12) and (11, 12) both have r = 74, yet land
      // on ring 2 and ring 1.
      int ring = (r / 18 + x / 3) % 3;  // a swirl of rings
      t.Set(x, y,
            ring == 0 ? MakeRgb(150, 100, 240) : (ring == 1 ? MakeRgb(80, 40, 170) : MakeRgb(40, 20, 100)));
    }
  t.Disc(8, 9, 1, MakeRgb(230, 220, 255));
}

void PaintSeasonMarker(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  t.Disc(8, 8, 7, p.rockDark);
  t.Disc(8, 8, 6, p.rockLight);
  const Rgb seasons[4] = {MakeRgb(90, 200, 80), MakeRgb(250, 220, 60), MakeRgb(230, 120, 40),
                          MakeRgb(200, 230, 255)};
  for (int y = 3; y <= 13; ++y)
    for (int x = 3; x <= 13; ++x) {
      int dx = x - 8, dy = y - 8;
      if (dx * dx + dy * dy > 20) continue;
      // The index runs clockwise from 0 at the upper left to 3 at the lower left. Row and column 8
      // count as lower and right, since zero is not negative.
      int q = (dy < 0 ? 0 : 2) + ((dx < 0) == (dy < 0) ? 0 : 1);
      t.Set(x, y, seasons[q]);
    }
  t.Set(8, 8, MakeRgb(255, 255, 255));
}

void PaintSFlagMarker(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  t.Disc(8, 13, 3, p.rockDark);
  t.FillRect(5, 12, 7, 2, p.rockLight);
  t.FillRect(5, 1, 1, 12, MakeRgb(90, 70, 50));
  for (int y = 1; y < 8; ++y) {
    // The pennant is 8 wide at row 4 and loses one pixel per row away from it, down to 5 at rows 1
    // and 7.
    int w = 8 - (y > 4 ? (y - 4) * 2 : (4 - y) * 2) / 2;
    t.FillRect(6, y, w, 1, y % 3 == 0 ? MakeRgb(250, 240, 150) : MakeRgb(250, 200, 40));
  }
  t.Set(5, 0, MakeRgb(250, 230, 120));
}

void PaintGearTaker(Image& t, int style) {
  (void)style;
  // Covers the full cell itself instead of calling PaintFloor, so the picture is the same in every
  // style.
  t.FillRect(0, 0, kTile, kTile, MakeRgb(70, 70, 80));
  for (int k = 1; k < kTile; k += 3) t.FillRect(k, 0, 1, kTile, MakeRgb(44, 44, 52));  // a grate
  // A pack, crossed out: your gear goes here.
  t.FillRect(5, 5, 6, 7, MakeRgb(160, 110, 60));
  t.FillRect(6, 3, 4, 2, MakeRgb(120, 80, 40));
  t.FillRect(6, 8, 4, 2, MakeRgb(200, 150, 90));
  t.Ring(8, 8, 7, MakeRgb(230, 40, 40));
  t.Ring(8, 8, 6, MakeRgb(230, 40, 40));
  t.Line(3, 3, 13, 13, MakeRgb(230, 40, 40));
  t.Line(3, 2, 14, 13, MakeRgb(230, 40, 40));
}

void PaintEventCell(Image& t, int style) {
  PaintFloor(t, style);
  Rgb glow = MakeRgb(190, 110, 250);
  t.Ring(8, 8, 7, glow);
  t.Ring(8, 8, 6, Shade(glow, -60));
  Rgb star = MakeRgb(255, 240, 120);
  t.Line(8, 3, 8, 13, star);
  t.Line(3, 8, 13, 8, star);
  t.Line(5, 5, 11, 11, star);
  t.Line(5, 11, 11, 5, star);
  t.Disc(8, 8, 1, MakeRgb(255, 255, 255));
}

void PaintExplosive(Image& t, int style) {
  PaintFloor(t, style);
  for (int k = 0; k < kTile; ++k)  // hazard stripes around the edge
    for (int w = 0; w < 2; ++w) {
      // Adding w shifts the inner row by one pixel, which slants the stripes: at k = 1 the outer
      // pixel is dark and the inner one yellow.
      Rgb c = ((k + w) / 2) % 2 ? MakeRgb(250, 210, 30) : MakeRgb(30, 30, 30);
      t.Set(k, w, c);
      t.Set(k, 15 - w, c);
      t.Set(w, k, c);
      t.Set(15 - w, k, c);
    }
  t.Disc(8, 9, 4, MakeRgb(44, 44, 50));
  t.Disc(7, 8, 1, MakeRgb(120, 120, 130));
  t.Line(10, 5, 12, 3, MakeRgb(160, 120, 70));
  // Replaces the end of the fuse line with a spark, so it must follow that line.
  t.Set(12, 3, MakeRgb(255, 120, 30));
  t.Set(13, 2, MakeRgb(255, 230, 80));
  t.Set(11, 2, MakeRgb(255, 80, 30));
}

}  // namespace tolvarin::art
