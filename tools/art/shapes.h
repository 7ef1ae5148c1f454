#pragma once
// Small symbols drawn from 16 x 16 masks, turned to any of the four directions.
#include "art/image.h"

namespace tolvarin::art {

// Directions as in the game: 0 left, 1 up, 2 right, 3 down. Masks are drawn pointing up.
enum Direction { kLeft = 0, kUp = 1, kRight = 2, kDown = 3 };

using Mask = const char* const[16];

extern Mask kBigArrow;     // a chunky arrow for pushers and one-way cells
extern Mask kSmallArrow;   // a slim arrow for flowing water
extern Mask kChevron;      // a single chevron near the top edge
extern Mask kCurl;         // a clockwise quarter-turn arrow
extern Mask kUTurn;        // a turn-back arrow
extern Mask kDoubleArrow;  // arrows out to both sides (left and right when pointing up)

// Draws every '#' of the mask (turned to dir) in fill at (x, y), and the pixels next to it in
// outline unless outline is kTransparent.
void DrawMask(Image& image, int x, int y, Mask mask, int dir, Rgb fill, Rgb outline);

// Whether mask pixel (x, y) is set when the mask is turned to dir.
bool MaskPixel(Mask mask, int dir, int x, int y);

}  // namespace tolvarin::art
