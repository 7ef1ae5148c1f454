#pragma once
// The masks of a seam: the boundary between two grounds that the rules tell apart
// (land and water, a hole and its floor, rock and the ground at its foot). Its
// outline wanders across the two cells' common border, but reaches no more than
// kSeamReach pixels (a thin seam, round a cell the player must make out) or
// kWideReach pixels (a wide one) into either cell, so both stay readable as what
// they are. The lower cell takes the outer masks, the higher cell the inner ones;
// both are cut from one field, so the two halves of a seam meet.
#include "art/ground_kinds.h"
#include "art/image.h"

namespace tolvarin::art {

constexpr int kSeamReach = 3;
constexpr int kWideReach = 5;

// A pixel of the seam's mask for part (the column order of edges.bmp) at (x, y) of
// a 16 x 16 cell. Outer: red is how much of the higher ground covers the lower
// cell; inner: how much of the lower ground shows in the higher cell. Green and
// blue light and darken as in every mask.
// The smaller of a and b, rounded over a width of k where they are close: two
// outlines meet in a curve, not a notch.
double SmoothMin(double a, double b, double k);

Rgb SeamPixel(EdgeShape shape, int style, bool wide, bool inner, int part, int x, int y);

}  // namespace tolvarin::art
