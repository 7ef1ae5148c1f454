#pragma once
// Painters of single 16 x 16 tile pictures; each draws the whole picture for one style.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kTile = 16;

// Ground and water (terrain.cpp).
Rgb FloorPixel(int style, int x, int y);
void PaintFloor(Image& t, int style);
void PaintWater(Image& t, int style);
void PaintIce(Image& t, int style);
void PaintPath(Image& t, int style);
void PaintAsh(Image& t, int style);
void PaintDecoration(Image& t, int style, int kind);  // plain cells: floor plus a small ornament
void PaintPlanks(Image& t, int style);

// Walls: sides is a bit set of kWallTop, kWallLeft, kWallBottom, kWallRight (walls.cpp).
enum WallSide { kWallTop = 1, kWallLeft = 2, kWallBottom = 4, kWallRight = 8 };
int WallSides(char letter);  // for 'A'..'N' and 'a'..'n'
void PaintWall(Image& t, int style, int sides, bool secondLook);

// Obstacles and hollows (obstacles.cpp).
void PaintBoulder(Image& t, int style);
void PaintCliff(Image& t, int style);
void PaintTree(Image& t, int style);
void PaintBush(Image& t, int style);
void PaintLogs(Image& t, int style);
void PaintCrackedBlock(Image& t, int style);
void PaintDebris(Image& t, int style);
void PaintRubble(Image& t, int style);
void PaintHole(Image& t, int style, int variant);  // 0 ';' rim, 1 '{' shaft, 2 '|' crevasse, 3 '}' deep pit
void PaintLedge(Image& t, int style);
void PaintCrumbling(Image& t, int style, int stage);  // 0 ']' .. 2 '['
void PaintFire(Image& t, int style);
void PaintStairs(Image& t, int style, bool up);
void PaintSteppingStone(Image& t, int style, int dots);

// Things that move the player or change (devices.cpp).
void PaintPusher(Image& t, int style, int dir, bool rollers);
void PaintCurrent(Image& t, int style, int dir);
void PaintOneWay(Image& t, int style, int dir);
void PaintForwardPusher(Image& t, int style);
void PaintBackPusher(Image& t, int style);
void PaintTurningPusher(Image& t, int style);
void PaintAlternating(Image& t, int style);
void PaintWaveTurner(Image& t, int style);
void PaintWaveReverser(Image& t, int style);
void PaintTeleporter(Image& t, int style, int which);
void PaintSwitch(Image& t, int style, int which);
void PaintSwitchCell(Image& t, int style, int which, bool closed);
void PaintRide(Image& t, int style);
void PaintHazard(Image& t, int style);

// Doors, signs and markers (fixtures.cpp).
void PaintClosedDoor(Image& t, int style);
void PaintOpenDoor(Image& t, int style);
void PaintLockedDoor(Image& t, int style, Rgb lock);
void PaintPassGate(Image& t, int style);
void PaintSign(Image& t, int style);
void PaintPickup(Image& t, int style);
void PaintWarpDoor(Image& t, int style);
void PaintSeasonMarker(Image& t, int style);
void PaintSFlagMarker(Image& t, int style);
void PaintGearTaker(Image& t, int style);
void PaintEventCell(Image& t, int style);
void PaintExplosive(Image& t, int style);

// Colours shared by switches and their cells: 0 the O/P pair, 1 Q/R, 2 S/T.
Rgb SwitchColour(int which);

}  // namespace tolvarin::art
