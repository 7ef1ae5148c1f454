/*
 * Turns a character code and a style into a 16 x 16 picture and assembles all of them into the
 * tile sheet. MakeTile asks the area painters in table order and takes the first that accepts;
 * otherwise the wall letters and then the switch choose a general painter. MakeTileset calls it
 * once per code and style and pastes the result twice, for the two halves of the sheet. The
 * program's icon takes its meadow and lake from MakeTile as well.
 */
#include "art/tileset.h"

#include "art/cave_tiles.h"
#include "art/farm_tiles.h"
#include "art/grassland.h"
#include "art/grier_tiles.h"
#include "art/jusk_hills.h"
#include "art/lake_tiles.h"
#include "art/mine_tiles.h"
#include "art/mountain.h"
#include "art/painters.h"
#include "art/peaks.h"
#include "art/peaks_high.h"
#include "art/plains.h"
#include "art/shapes.h"
#include "art/swamp.h"
#include "art/towers.h"
#include "art/town_tiles.h"
#include "art/warm_lands.h"

namespace tolvarin::art {

namespace {

// Each area's own decoration, drawn in its own style; an area's painter answers
// false for the codes and styles that are not its own.
constexpr bool (*kAreaPainters[])(Image&, int, int) = {
    PaintPlainsTile, PaintSwampTile,     PaintLakeTile,      PaintMineTile, PaintJuskHillsTile,
    PaintGrierTile,  PaintMountainTile,  PaintWarmLandsTile, PaintCaveTile, PaintPeaksTile,
    PaintFarmTile,   PaintPeaksHighTile, PaintGrasslandTile, PaintTownTile, PaintTowersTile,
};

}  // namespace

// The order of the table decides when two areas claim the same code and style: the earlier one
// wins. The towers' and the town's painters decline before drawing anything, so t is still
// untouched when the next one is asked. Walls and the switch come after, which lets an area
// replace even a wall letter.
Image MakeTile(int code, int style) {
  Image t(kTile, kTile);
  for (const auto paint : kAreaPainters)
    if (paint(t, code, style)) return t;
  const char ch = static_cast<char>(code);
  // Only A..N and a..n are walls; O..Z and o..z have their own cases below. The letters must be
  // caught here because the switch has no case for them and would draw an ornament. The case of
  // the letter goes to PaintWall as its last argument.
  if ((ch >= 'A' && ch <= 'N') || (ch >= 'a' && ch <= 'n')) {
    PaintWall(t, style, WallSides(ch), ch >= 'a');
    return t;
  }
  switch (code) {
    case 1:
      PaintRide(t, style);
      break;
    case 2:
      PaintHazard(t, style);
      break;
    case 3:
      PaintFire(t, style);
      break;  // the fire spread's mark turns into fire at once
    case 18:
      PaintGearTaker(t, style);
      break;
    case 19:
      PaintEventCell(t, style);
      break;
    case 20:
      PaintExplosive(t, style);
      break;
    case 23:
      PaintSteppingStone(t, style, 1);
      break;
    case 24:
      PaintSteppingStone(t, style, 2);
      break;
    case 25:
      PaintSteppingStone(t, style, 3);
      break;
    // Shares its direction with code 31 and differs only in the last argument.
    case 27:
      PaintPusher(t, style, kDown, true);
      break;
    // Codes 28..31 run left, up, right, down, the same order as the one-way cells r..u and the
    // currents v..y.
    case 28:
      PaintPusher(t, style, kLeft, false);
      break;
    case 29:
      PaintPusher(t, style, kUp, false);
      break;
    case 30:
      PaintPusher(t, style, kRight, false);
      break;
    case 31:
      PaintPusher(t, style, kDown, false);
      break;
    case ' ':
      PaintWarpDoor(t, style);
      break;
    case '!':
      PaintPickup(t, style);
      break;
    case '"':
      PaintTree(t, style);
      break;
    case '#':
      PaintBush(t, style);
      break;
    // Reached only in styles where no area has claimed the code; the swamp has its own picture for
    // it.
    case '$':
      PaintDecoration(t, style, 6);
      break;
    case '%':
      PaintAsh(t, style);
      break;
    case '&':
      PaintSeasonMarker(t, style);
      break;
    case '\'':
      PaintSFlagMarker(t, style);
      break;
    // The three locked doors differ only in the colour passed: red, green and blue.
    case '(':
      PaintLockedDoor(t, style, MakeRgb(226, 40, 40));
      break;
    case ')':
      PaintLockedDoor(t, style, MakeRgb(40, 190, 60));
      break;
    case '*':
      PaintLockedDoor(t, style, MakeRgb(50, 90, 230));
      break;
    case '+':
      PaintClosedDoor(t, style);
      break;
    case ',':
      PaintLogs(t, style);
      break;
    case '-':
      PaintOpenDoor(t, style);
      break;
    case '.':
      PaintPath(t, style);
      break;
    case '/':
      PaintPassGate(t, style);
      break;
    // This is the character, code 48. The number 0 has no case and falls to the default. The icon
    // relies on this picture in style 0 for its meadow, and on '2' for its lake.
    case '0':
      PaintFloor(t, style);
      break;
    case '1':
      PaintBoulder(t, style);
      break;
    case '2':
      PaintWater(t, style);
      break;
    case '3':
      PaintCliff(t, style);
      break;
    case '4':
      PaintDecoration(t, style, 2);
      break;
    case '5':
      PaintLedge(t, style);
      break;
    case '6':
      PaintDecoration(t, style, 0);
      break;
    case '7':
      PaintDebris(t, style);
      break;
    case '8':
      PaintRubble(t, style);
      break;
    case '9':
      PaintDecoration(t, style, 5);
      break;
    case ':':
      PaintIce(t, style);
      break;
    // Variant 0 of the hole is here; variants 1 to 3 are far below at the braces and the bar.
    case ';':
      PaintHole(t, style, 0);
      break;
    case '<':
      PaintStairs(t, style, true);
      break;
    case '=':
      PaintPlanks(t, style);
      break;
    case '>':
      PaintStairs(t, style, false);
      break;
    case '?':
      PaintSign(t, style);
      break;
    case '@':
      PaintWaveTurner(t, style);
      break;
    // O..T are three pairs, each a number 0..2 with false and then true. U..W pass the same three
    // numbers to PaintSwitch, so renumbering one group means renumbering the other.
    case 'O':
      PaintSwitchCell(t, style, 0, false);
      break;
    case 'P':
      PaintSwitchCell(t, style, 0, true);
      break;
    case 'Q':
      PaintSwitchCell(t, style, 1, false);
      break;
    case 'R':
      PaintSwitchCell(t, style, 1, true);
      break;
    case 'S':
      PaintSwitchCell(t, style, 2, false);
      break;
    case 'T':
      PaintSwitchCell(t, style, 2, true);
      break;
    case 'U':
      PaintSwitch(t, style, 0);
      break;
    case 'V':
      PaintSwitch(t, style, 1);
      break;
    case 'W':
      PaintSwitch(t, style, 2);
      break;
    case 'X':
      PaintAlternating(t, style);
      break;
    case 'Y':
      PaintBackPusher(t, style);
      break;
    case 'Z':
      PaintForwardPusher(t, style);
      break;
    // The stage counts down from 2 to 0 while the codes go up.
    case '[':
      PaintCrumbling(t, style, 2);
      break;
    case '\\':
      PaintCrumbling(t, style, 1);
      break;
    case ']':
      PaintCrumbling(t, style, 0);
      break;
    case '^':
      PaintFire(t, style);
      break;
    case '_':
      PaintWaveReverser(t, style);
      break;
    case '`':
      PaintCrackedBlock(t, style);
      break;
    case 'o':
      PaintTeleporter(t, style, 0);
      break;
    case 'p':
      PaintTeleporter(t, style, 1);
      break;
    case 'q':
      PaintTeleporter(t, style, 2);
      break;
    case 'r':
      PaintOneWay(t, style, kLeft);
      break;  // cannot be entered moving right
    case 's':
      PaintOneWay(t, style, kUp);
      break;
    case 't':
      PaintOneWay(t, style, kRight);
      break;
    case 'u':
      PaintOneWay(t, style, kDown);
      break;
    case 'v':
      PaintCurrent(t, style, kLeft);
      break;
    case 'w':
      PaintCurrent(t, style, kUp);
      break;
    case 'x':
      PaintCurrent(t, style, kRight);
      break;
    case 'y':
      PaintCurrent(t, style, kDown);
      break;
    case 'z':
      PaintTurningPusher(t, style);
      break;
    case '{':
      PaintHole(t, style, 1);
      break;
    case '|':
      PaintHole(t, style, 2);
      break;
    case '}':
      PaintHole(t, style, 3);
      break;
    case '~':
      PaintDecoration(t, style, 7);
      break;
    // The last column of the sheet, as kTileColumns is 128.
    case 127:
      PaintDecoration(t, style, 1);
      break;
    // Of the codes 0..127 this takes 0, 4..17, 21, 22 and 26 when no area claims them. The
    // remainder by 5 picks kind 1, 3, 4, 6 or 7: code 5 gives pebbles, 21 cracks and 4 a puddle.
    default:
      // Control codes without a role: the floor with one of the plain ornaments.
      PaintDecoration(
          t, style, code % 5 == 0 ? 1 : (code % 5 == 1 ? 3 : (code % 5 == 2 ? 4 : (code % 5 == 3 ? 6 : 7))));
      break;
  }
  return t;
}

Image MakeTileset() {
  Image sheet(kTileColumns * kTile, kTileRows * kTile);
  // The 5 here and in the second paste is half of kTileRows, and the three have to change
  // together.
  for (int style = 0; style < 5; ++style)
    for (int code = 0; code < kTileColumns; ++code) {
      Image tile = MakeTile(code, style);
      // For '0' in style 2 the left edge is 48 x 16 = 768 and the tops are 32 here and 112 in the
      // lower copy.
      sheet.Paste(tile, code * kTile, style * kTile);
      sheet.Paste(tile, code * kTile, (style + 5) * kTile);
    }
  return sheet;
}

}  // namespace tolvarin::art
