// Cells that push, turn, switch or carry: pushers, currents, one-way cells, switches, teleporters.
#include "art/painters.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace tolvarin::art {
namespace {

const Rgb kArrowOutline = MakeRgb(24, 22, 20);

// A bevelled plate over the whole cell, lit from the top left.
void Plate(Image& t, Rgb base) {
  t.FillRect(0, 0, kTile, kTile, base);
  t.FillRect(0, 0, kTile, 1, Shade(base, 50));
  t.FillRect(0, 0, 1, kTile, Shade(base, 36));
  t.FillRect(0, 15, kTile, 1, Shade(base, -50));
  t.FillRect(15, 0, 1, kTile, Shade(base, -40));
}

void Rivets(Image& t, Rgb c) {
  t.Set(2, 2, c);
  t.Set(13, 2, c);
  t.Set(2, 13, c);
  t.Set(13, 13, c);
}

}  // namespace

Rgb SwitchColour(int which) {
  static const Rgb kColours[3] = {MakeRgb(222, 64, 200), MakeRgb(36, 196, 186), MakeRgb(244, 168, 28)};
  return kColours[which % 3];
}

void PaintPusher(Image& t, int style, int dir, bool rollers) {
  (void)style;
  Plate(t, MakeRgb(124, 128, 136));
  if (rollers) {  // a conveyor: rollers across the way it carries
    bool across = dir == kUp || dir == kDown;
    for (int k = 1; k < kTile - 1; k += 3) {
      if (across) {
        t.FillRect(1, k, 14, 1, MakeRgb(60, 62, 68));
        t.FillRect(1, k + 1, 14, 1, MakeRgb(176, 180, 188));
      } else {
        t.FillRect(k, 1, 1, 14, MakeRgb(60, 62, 68));
        t.FillRect(k + 1, 1, 1, 14, MakeRgb(176, 180, 188));
      }
    }
  } else {
    Rivets(t, MakeRgb(200, 204, 210));
  }
  DrawMask(t, 0, 0, kBigArrow, dir, MakeRgb(250, 206, 40), kArrowOutline);
}

void PaintCurrent(Image& t, int style, int dir) {
  const Palette& p = StylePalette(style);
  PaintWater(t, style);
  // Streaks along the flow.
  for (int k = 0; k < 4; ++k) {
    int a = static_cast<int>(Hash(k, style, 80) % 16), b = 1 + k * 4;
    int len = 4;
    for (int s = 0; s < len; ++s) {
      int along = (a + s) % 16;
      if (dir == kLeft || dir == kRight)
        t.Set(along, b, p.waterLight);
      else
        t.Set(b, along, p.waterLight);
    }
  }
  DrawMask(t, 0, 0, kSmallArrow, dir, MakeRgb(236, 248, 255), p.waterDark);
}

void PaintOneWay(Image& t, int style, int dir) {
  PaintFloor(t, style);
  // An arrow painted on the ground, white with a dark rim like a road marking: the only way
  // through (a pusher is a metal plate with a yellow arrow).
  DrawMask(t, 0, 0, kBigArrow, dir, MakeRgb(246, 246, 236), kArrowOutline);
}

void PaintForwardPusher(Image& t, int style) {
  (void)style;
  Rgb slick = MakeRgb(150, 134, 222);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) t.Set(x, y, (x + y) % 7 == 0 ? Shade(slick, 40) : slick);
  // Chevrons out to all four sides: whichever way you face, on you go.
  for (int d = 0; d < 4; ++d) DrawMask(t, 0, 0, kChevron, d, MakeRgb(250, 250, 255), MakeRgb(70, 56, 140));
  t.Disc(8, 8, 1, MakeRgb(250, 250, 255));
}

void PaintBackPusher(Image& t, int style) {
  (void)style;
  Plate(t, MakeRgb(196, 76, 58));
  DrawMask(t, 0, 0, kUTurn, kUp, MakeRgb(252, 236, 220), kArrowOutline);
}

void PaintTurningPusher(Image& t, int style) {
  (void)style;
  Plate(t, MakeRgb(70, 140, 140));
  Rivets(t, MakeRgb(180, 220, 220));
  DrawMask(t, 0, 0, kCurl, kUp, MakeRgb(250, 150, 40), kArrowOutline);
}

void PaintAlternating(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  // A dashed outline and a faint turn-back sign: this cell keeps changing into a back pusher.
  for (int k = 0; k < kTile; ++k)
    if (k % 4 < 2) {
      t.Set(k, 1, MakeRgb(196, 76, 58));
      t.Set(k, 14, MakeRgb(196, 76, 58));
      t.Set(1, k, MakeRgb(196, 76, 58));
      t.Set(14, k, MakeRgb(196, 76, 58));
    }
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      if (MaskPixel(kUTurn, kUp, x, y)) t.Set(x, y, Mix(t.At(x, y), MakeRgb(196, 76, 58), 120));
  (void)p;
}

void PaintWaveTurner(Image& t, int style) {
  const Palette& p = StylePalette(style);
  PaintFloor(t, style);
  t.Disc(8, 8, 7, p.rockDark);
  t.Disc(8, 8, 6, p.rock);
  DrawMask(t, 0, 0, kCurl, kUp, MakeRgb(120, 230, 250), MakeRgb(20, 50, 80));
}

void PaintWaveReverser(Image& t, int style) {
  (void)style;
  Plate(t, MakeRgb(176, 186, 196));
  for (int k = 2; k < 14; ++k) t.Set(k, 15 - k, MakeRgb(232, 240, 248));  // a mirror's gleam
  DrawMask(t, 0, 0, kDoubleArrow, kUp, MakeRgb(60, 170, 230), MakeRgb(20, 50, 80));
}

void PaintTeleporter(Image& t, int style, int which) {
  static const Rgb kGlow[3] = {MakeRgb(80, 160, 255), MakeRgb(255, 100, 200), MakeRgb(100, 240, 120)};
  Rgb glow = kGlow[which % 3];
  PaintFloor(t, style);
  t.Disc(8, 8, 7, MakeRgb(30, 30, 44));
  t.Ring(8, 8, 7, Shade(glow, -60));
  t.Ring(8, 8, 5, glow);
  t.Ring(8, 8, 3, Shade(glow, 40));
  t.Disc(8, 8, 1, MakeRgb(250, 250, 255));
  // One, two or three sparks tell the pairs apart.
  for (int k = 0; k <= which; ++k) t.Set(4 + k * 4, 1, MakeRgb(255, 255, 255));
}

void PaintSwitch(Image& t, int style, int which) {
  PaintFloor(t, style);
  Rgb c = SwitchColour(which);
  t.Disc(8, 8, 6, MakeRgb(60, 60, 66));
  t.Disc(8, 8, 4, c);
  t.Disc(7, 7, 1, Shade(c, 70));
  t.Ring(8, 8, 6, MakeRgb(30, 30, 34));
}

void PaintSwitchCell(Image& t, int style, int which, bool closed) {
  Rgb c = SwitchColour(which);
  if (closed) {  // a raised barrier in the switch's colour
    Plate(t, c);
    for (int k = 0; k < kTile; ++k)
      for (int j = 2; j < 14; ++j)
        if ((k + j) % 6 < 2) t.Set(k, j, Shade(c, -60));
    t.Frame(0, 0, kTile, kTile, Shade(c, -90));
    return;
  }
  PaintFloor(t, style);  // the barrier sunk into the ground: a coloured slot outline
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) t.Set(x, y, Mix(t.At(x, y), MakeRgb(10, 10, 10), 70));
  for (int k = 1; k < 15; ++k)
    if (k % 3 != 0) {
      t.Set(k, 1, c);
      t.Set(k, 14, c);
      t.Set(1, k, c);
      t.Set(14, k, c);
    }
}

void PaintRide(Image& t, int style) {
  const Palette& p = StylePalette(style);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      Rgb c = Shade(p.woodLight, static_cast<int>(Hash(x / 4, 0, 90) % 15) - 7);
      if (x % 4 == 3) c = p.woodDark;
      t.Set(x, y, c);
    }
  for (int y : {3, 12}) {  // rope lashings
    t.FillRect(0, y, kTile, 1, MakeRgb(232, 214, 160));
    for (int x = 0; x < kTile; x += 2) t.Set(x, y + 1, MakeRgb(150, 130, 80));
  }
  t.Frame(0, 0, kTile, kTile, Shade(p.woodDark, -20));
}

void PaintHazard(Image& t, int style) {
  PaintFloor(t, style);
  // A spiked ball: eight spikes around a red core.
  const Rgb spike = MakeRgb(224, 228, 236), spikeDark = MakeRgb(110, 114, 124);
  const int tips[8][2] = {{8, 0}, {14, 2}, {15, 8}, {14, 14}, {8, 15}, {2, 14}, {0, 8}, {2, 2}};
  for (const auto& tip : tips) {
    t.Line(8, 8, tip[0], tip[1], spike);
    t.Line(8 + (tip[0] > 8) - (tip[0] < 8), 8 + (tip[1] > 8), tip[0], tip[1], spikeDark);
  }
  t.Disc(8, 8, 5, MakeRgb(160, 26, 26));
  t.Ring(8, 8, 5, MakeRgb(70, 10, 10));
  t.Disc(6, 6, 1, MakeRgb(250, 150, 150));
}

}  // namespace tolvarin::art
