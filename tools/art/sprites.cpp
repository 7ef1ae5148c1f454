/*
 * Draws the program's two sprite sheets in code: the player and the creature from letter grids,
 * the explosions and thrown waves from formulas and simple shapes. Each sheet starts out
 * transparent and the helpers set only coloured pixels at a cell's offset, so whatever they skip
 * stays see-through. Cells can be drawn in any order, except that a wave's rim has to come after
 * the wave, as it is worked out from pixels already on the sheet.
 */
#include "art/sprites.h"

#include <algorithm>
#include <cmath>

namespace tolvarin::art {
namespace {

// clang-format off
const char* const kPlayerDown[16] = {
    "................",
    ".....kkkkkk.....",
    "....khhhhhhk....",
    "....khhhhhhk....",
    "....khsssshk....",
    "....ksessesk....",
    "....kssssssk....",
    ".....kssssk.....",
    "....kcccccck....",
    "...kttttttttk...",
    "..kskttttttksk..",
    "..kskbbbbbbksk..",
    "...kkTTTTTTkk...",
    "....kppkkppk....",
    "....kookkook....",
    "................",
};
// Seen from behind, so hair covers the face. From the collar down the rows equal those of
// kPlayerDown, which keeps the body still when the figure turns.
const char* const kPlayerUp[16] = {
    "................",
    ".....kkkkkk.....",
    "....khhhhhhk....",
    "....khhhhhhk....",
    "....khhhhhhk....",
    "....khhhhhhk....",
    "....kshhhhsk....",
    ".....kssssk.....",
    "....kcccccck....",
    "...kttttttttk...",
    "..kskttttttksk..",
    "..kskbbbbbbksk..",
    "...kkTTTTTTkk...",
    "....kppkkppk....",
    "....kookkook....",
    "................",
};
// Serves the right-facing player too, mirrored, so an edit here changes both.
const char* const kPlayerLeft[16] = {
    "................",
    "......kkkkk.....",
    ".....khhhhhk....",
    "....khhhhhhhk...",
    "....kssshhhhk...",
    "...ksesshhhk....",
    "....ksssshk.....",
    ".....ksssk......",
    ".....kcccck.....",
    "....kttttttk....",
    "...kskttttttk...",
    "...kskbbbbbbk...",
    "....kTTTTTTk....",
    "....kppkkppk....",
    "...koookoook....",
    "................",
};
// The light patch (L) sits at the top left and the shade (d) at the lower right.
const char* const kCreatureDown[16] = {
    "................",
    "...w........w...",
    "....w......w....",
    "....kkkkkkkk....",
    "...kLLmmmmmmk...",
    "..kLLmmmmmmmmk..",
    "..kmwwmmmmwwmk..",
    "..kmwemmmmewmk..",
    "..kmmmmmmmmmmk..",
    "..kmmmrrrrmmdk..",
    "..kmmmmmmmmmdk..",
    "...kmmmmmmmdk...",
    "....kkkkkkkk....",
    "....kk....kk....",
    "................",
    "................",
};
const char* const kCreatureUp[16] = {
    "................",
    "...w........w...",
    "....w......w....",
    "....kkkkkkkk....",
    "...kLLmmmmmmk...",
    "..kLLmmmmmmmmk..",
    "..kmmmmLLmmmmk..",
    "..kmmmmmmmmmmk..",
    "..kmmmmLLmmmmk..",
    "..kmmmmmmmmmdk..",
    "..kmmmmLLmmmdk..",
    "...kmmmmmmmdk...",
    "....kkkkkkkk....",
    "....kk....kk....",
    "................",
    "................",
};
// Mirrored for the right-facing creature as well, whose light patch therefore ends up at the top
// right.
const char* const kCreatureLeft[16] = {
    "................",
    "...w........w...",
    "....w......w....",
    "....kkkkkkkk....",
    "...kLLmmmmmmk...",
    "..kLLmmmmmmmmk..",
    "..kwwmmwwmmmmk..",
    "..kewmmewmmmmk..",
    "..kmmmmmmmmmmk..",
    "..krrrmmmmmmdk..",
    "..kmmmmmmmmmdk..",
    "...kmmmmmmmdk...",
    "....kkkkkkkk....",
    "....kk....kk....",
    "................",
    "................",
};
// clang-format on

Rgb FigureColour(char c) {
  // Case matters: 't' is the tunic's blue and 'T' its darker shade. The creature also uses 'k' and
  // 'e' from the first group, so changing those recolours both figures.
  switch (c) {
    case 'k':
      return MakeRgb(24, 20, 28);  // outlines: never pure black, which is transparent
    case 'h':
      return MakeRgb(124, 72, 32);
    case 's':
      return MakeRgb(240, 196, 150);
    case 'e':
      return MakeRgb(30, 30, 70);
    case 'c':
      return MakeRgb(210, 44, 44);
    case 't':
      return MakeRgb(44, 104, 210);
    case 'T':
      return MakeRgb(28, 66, 146);
    case 'b':
      return MakeRgb(150, 100, 40);
    case 'p':
      return MakeRgb(84, 64, 44);
    case 'o':
      return MakeRgb(76, 44, 22);
    // The creature.
    case 'w':
      return MakeRgb(246, 240, 220);
    case 'm':
      return MakeRgb(168, 52, 160);
    case 'L':
      return MakeRgb(220, 120, 210);
    case 'd':
      return MakeRgb(100, 26, 96);
    case 'r':
      return MakeRgb(120, 16, 40);
    // Takes in '.' and also any letter without a case, so a mistyped letter in a grid shows as a
    // hole.
    default:
      return kTransparent;
  }
}

// Every row must hold 16 characters, because the columns are read without a length check.
// Mirroring reads column 15 - x, so sheet column 0 gets the grid's last character.
void DrawGrid(Image& sheet, int left, int top, const char* const grid[16], bool mirror) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      Rgb c = FigureColour(grid[y][mirror ? 15 - x : x]);
      if (c != kTransparent) sheet.Set(left + x, top + y, c);
    }
}

// Roughens each pixel's distance from the centre, drops it if it lies beyond the phase's radius,
// and colours the rest by temperature. The phase must be 0 to 7, as it indexes kRadius unchecked.
// While the radius grows from 7 to about 21, heat falls from 1.0 to 0.125. In phases 5, 6 and 7
// about four, six and eight in ten of the 2 x 2 blocks are left out.
void DrawExplosionPhase(Image& sheet, int left, int phase) {
  static const int kRadius[8] = {7, 12, 16, 19, 21, 21, 21, 20};
  const double radius = kRadius[phase];
  const double heat = 1.0 - phase / 8.0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      // The middle of 48 pixels lies between 23 and 24, hence the half.
      double dx = x - 23.5, dy = y - 23.5;
      double dist = std::sqrt(dx * dx + dy * dy);
      // One value from 0 to 0.999 for each 3 x 3 block, which gives a ragged edge instead of
      // noise. It only adds distance, so it pulls the edge inwards: with radius 20 and a wobble of
      // 0.8, 4 is added and the block is cut off beyond 16.
      double wobble = (Hash(x / 3, y / 3, 200 + phase) % 1000) / 1000.0;
      double d = dist + wobble * radius * 0.25;
      if (d > radius || dist > 22.5) continue;
      double u = d / radius;
      // Late phases break up into drifting smoke.
      if (phase >= 5 && Hash(x / 2, y / 2, 300 + phase) % 10 < static_cast<uint32_t>(phase - 3) * 2) continue;
      // Hottest in the middle and early on. Phase 0 runs from 1.15 at the centre to 0.35 at the
      // edge, pale yellow to red; phase 7 reaches at most 0.14, below the last threshold, so all
      // of it is grey smoke.
      double temp = heat * (1.15 - u * 0.8);
      Rgb c;
      if (temp > 0.85)
        c = MakeRgb(255, 250, 210);
      else if (temp > 0.65)
        c = MakeRgb(255, 220, 80);
      else if (temp > 0.45)
        c = MakeRgb(250, 140, 30);
      else if (temp > 0.28)
        c = MakeRgb(206, 52, 22);
      else if (temp > 0.16)
        c = MakeRgb(112, 44, 30);
      else
        c = Shade(MakeRgb(92, 88, 86), static_cast<int>(Hash(x, y, 400) % 30) - 15);
      sheet.Set(left + x, y, c);
    }
  if (phase < 4) {  // sparks flying out
    // Sixteen directions in hundredths, so no maths library decides the pixels.
    static const int kCompass[16][2] = {{100, 0},  {92, 38},  {71, 71},  {38, 92},   {0, 100},   {-38, 92},
                                        {-71, 71}, {-92, 38}, {-100, 0}, {-92, -38}, {-71, -71}, {-38, -92},
                                        {0, -100}, {38, -92}, {71, -71}, {92, -38}};
    // Sparks start just outside the fireball and are capped at 22, which keeps them within 2 to 46
    // of the 48-pixel cell. Multiplying before dividing by 100 matters in whole numbers: 71 * 22 /
    // 100 gives 15, while 71 / 100 would give 0.
    for (int k = 0; k < 10; ++k) {
      const int* way = kCompass[Hash(k, phase, 500) % 16];
      int r = std::min(22, static_cast<int>(radius) + 1 + static_cast<int>(Hash(k, phase, 501) % 4));
      sheet.Set(left + 24 + way[0] * r / 100, 24 + way[1] * r / 100, MakeRgb(255, 240, 160));
    }
  }
}

void DrawWave(Image& sheet, int left, int top, int kind) {
  switch (kind) {
    case 0: {  // extinguisher: a spray of water and foam
      const int drops[9][3] = {{8, 8, 3}, {4, 5, 1},  {12, 4, 1}, {3, 11, 1}, {12, 11, 2},
                               {7, 3, 1}, {9, 13, 1}, {13, 8, 1}, {2, 8, 1}};
      // Even drops are blue and odd ones near white; the big drop comes first so that the small
      // ones stay visible where they overlap it.
      for (int k = 0; k < 9; ++k)
        sheet.Disc(left + drops[k][0], top + drops[k][1], drops[k][2],
                   k % 2 ? MakeRgb(250, 252, 255) : MakeRgb(120, 180, 250));
      sheet.Disc(left + 7, top + 7, 1, MakeRgb(250, 252, 255));
      break;
    }
    case 1: {  // shock wave: yellow rings and a jolt
      sheet.Ring(left + 8, top + 8, 6, MakeRgb(250, 220, 40));
      sheet.Ring(left + 8, top + 8, 4, MakeRgb(255, 244, 140));
      // Three strokes joined end to end make the zigzag, drawn over the rings.
      sheet.Line(left + 9, top + 2, left + 6, top + 8, MakeRgb(255, 255, 220));
      sheet.Line(left + 6, top + 8, left + 10, top + 8, MakeRgb(255, 255, 220));
      sheet.Line(left + 10, top + 8, left + 7, top + 13, MakeRgb(255, 255, 220));
      break;
    }
    case 2: {  // napalm: a burning ball
      // Largest disc first, since each smaller, hotter one is painted over it.
      sheet.Disc(left + 8, top + 8, 6, MakeRgb(200, 40, 20));
      sheet.Disc(left + 8, top + 8, 4, MakeRgb(250, 130, 30));
      sheet.Disc(left + 7, top + 7, 2, MakeRgb(255, 230, 110));
      for (int k = 0; k < 6; ++k) sheet.Set(left + 3 + k * 2, top + 1 + (k % 2), MakeRgb(250, 100, 30));
      break;
    }
    default: {  // freeze beam: an icy crystal
      const Rgb ice = MakeRgb(140, 236, 255), white = MakeRgb(240, 254, 255);
      sheet.Line(left + 8, top + 1, left + 8, top + 14, ice);
      sheet.Line(left + 2, top + 4, left + 14, top + 12, ice);
      sheet.Line(left + 2, top + 12, left + 14, top + 4, ice);
      // The white barbs and core follow the arms, so they stay on top where they cross.
      sheet.Line(left + 6, top + 2, left + 8, top + 4, white);
      sheet.Line(left + 10, top + 2, left + 8, top + 4, white);
      sheet.Line(left + 6, top + 13, left + 8, top + 11, white);
      sheet.Line(left + 10, top + 13, left + 8, top + 11, white);
      sheet.Disc(left + 8, top + 8, 1, white);
      break;
    }
  }
}

// A dark rim round a wave's spray or crystal, inside its cell's transparent border, so the
// pale picture still shows over ice, snow and water.
void OutlineWave(Image& sheet, int left, int top, Rgb rim) {
  // Neighbours are looked up in this crop while the rim goes to the sheet. Testing the sheet
  // itself would count fresh rim pixels as picture and smear the rim to the right and down.
  Image wave = sheet.Crop(left, top, 16, 16);
  // Stopping one pixel short of each side also keeps the neighbour lookups within 0 to 15.
  for (int y = 1; y < 15; ++y)
    for (int x = 1; x < 15; ++x) {
      if (wave.At(x, y) != kTransparent) continue;
      // Diagonal neighbours don't count, so the rim stays thin at corners.
      if (wave.At(x - 1, y) != kTransparent || wave.At(x + 1, y) != kTransparent ||
          wave.At(x, y - 1) != kTransparent || wave.At(x, y + 1) != kTransparent)
        sheet.Set(left + x, top + y, rim);
    }
}

}  // namespace

// Columns follow the direction numbers 0 left, 1 up, 2 right, 3 down, so a figure's x is 16 times
// its direction.
Image MakeSpriteSheet() {
  Image sheet(64, 32, kTransparent);
  DrawGrid(sheet, 0, 0, kPlayerLeft, false);
  DrawGrid(sheet, 16, 0, kPlayerUp, false);
  DrawGrid(sheet, 32, 0, kPlayerLeft, true);
  DrawGrid(sheet, 48, 0, kPlayerDown, false);
  DrawGrid(sheet, 0, 16, kCreatureLeft, false);
  DrawGrid(sheet, 16, 16, kCreatureUp, false);
  DrawGrid(sheet, 32, 16, kCreatureLeft, true);
  DrawGrid(sheet, 48, 16, kCreatureDown, false);
  return sheet;
}

Image MakeExplosionSheet() {
  // Eight phases of 48 plus one 16-pixel column make 400; four waves of 16 make 64, which leaves
  // the 16 rows below the explosions empty.
  Image sheet(400, 64, kTransparent);
  for (int phase = 0; phase < 8; ++phase) DrawExplosionPhase(sheet, 48 * phase, phase);
  for (int kind = 0; kind < 4; ++kind) DrawWave(sheet, 384, 16 * kind, kind);
  OutlineWave(sheet, 384, 0, MakeRgb(16, 40, 96));    // the extinguisher's spray
  OutlineWave(sheet, 384, 48, MakeRgb(20, 48, 104));  // the freeze beam
  return sheet;
}

}  // namespace tolvarin::art
