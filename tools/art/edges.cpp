// The edges' outlines. Each side of a cell has a depth profile that repeats every
// 16 pixels, so an edge runs on unbroken from cell to cell, and the corners are
// made of the same two profiles, so a corner meets the edges beside it. The fields
// below are signed distances in pixels, negative inside the higher ground. No
// edge reaches more than kEdgeReach pixels into a cell, so the middle of every
// cell shows its own ground.
#include "art/edges.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/edge_seams.h"
#include "art/ground_kinds.h"
#include "art/painters.h"

namespace tolvarin::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kStyles = 5;

enum Side { kTop, kLeft, kBottom, kRight };

struct Look {
  double depth;         // how far the ground reaches in, on average
  double sway, ripple;  // a slow and a quicker wave in the outline
  int bumps;            // rounded lobes per cell (leaves); 0 for none
  double ragged;        // pixel-by-pixel roughness of the outline
  int step;             // the outline keeps its depth over runs this long (rock)
  // Bands along the outline: inside (on the higher ground) and outside (on the cell).
  int innerLight, innerShadow, outerLight, outerShadow;
  double innerWidth, outerWidth;
};

Look LookOf(EdgeShape shape, int style) {
  switch (shape) {
    case EdgeShape::Shore:  // water: a line of foam (ice on cold water), the bank wet beside it
      return {2.7, 0.9, 0.3, 0, 0.25, 1, style == 1 ? 210 : 150, 0, 0, 110, 1.1, 1.2};
    case EdgeShape::Deep:  // deep water: a dark shelf, no foam
      return {2.8, 1.0, 0.3, 0, 0.5, 1, 0, 70, 0, 90, 1.0, 1.2};
    case EdgeShape::Rim:  // a hole: a lit lip round it and the shadow under it
      return {2.6, 0.6, 0.3, 0, 0.35, 1, 0, 200, 150, 60, 1.6, 1.0};
    case EdgeShape::Cliff:  // rock: a bright broken edge and a shadow at its foot
      return {2.2, 1.3, 0.4, 0, 0.3, 2, 60, 0, 0, 150, 1.0, 1.3};
    case EdgeShape::Leaves:  // a wood: lobes of leaves, shaded at the rim, a shadow under them
      return {2.6, 0.4, 0.0, 3, 0.6, 1, 0, 90, 0, 130, 1.0, 1.2};
    case EdgeShape::Snow:  // snow: a soft bank with a bright crust and a blue shadow
      return {2.7, 0.9, 0.3, 0, 0.2, 1, 190, 0, 0, 70, 1.2, 1.0};
    case EdgeShape::Worn:  // a path or a field: frayed, no line
      return {2.6, 0.7, 0.4, 0, 1.0, 1, 0, 0, 0, 40, 0.0, 1.0};
    case EdgeShape::None:
      break;
  }
  return {};
}

// How deep the ground reaches in at position t (0..16) along a side.
double Depth(const Look& look, int shapeIndex, int style, Side side, double t) {
  const uint32_t salt = static_cast<uint32_t>(400 + shapeIndex * 16 + style * 4 + side);
  if (look.step > 1) t = std::floor(t / look.step) * look.step + look.step / 2.0;
  const double phase = static_cast<double>(Hash(salt, 1, 7) % 16);
  double d = look.depth + look.sway * std::sin(2 * kPi * (t + phase) / 16) +
             look.ripple * std::sin(2 * kPi * 3 * (t + phase * 0.5) / 16);
  if (look.bumps > 0) {
    const double period = 16.0 / look.bumps;
    const double u = std::fmod(t + phase + 16, period) / period;  // 0..1 across one lobe
    d += 1.8 * std::sqrt(std::max(0.0, 1 - (2 * u - 1) * (2 * u - 1))) - 1.2;
  }
  if (look.step > 1) d += static_cast<double>(Hash(salt, static_cast<uint32_t>(t), 9) % 3) - 1.0;
  return d;
}

// The signed distance of pixel (x, y) from the edge of part `part` in its quarter.
double Field(const Look& look, int shapeIndex, int style, int part, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const bool top = y < 8, left = x < 8;
  const double across = top ? py - Depth(look, shapeIndex, style, kTop, px)
                            : (16 - py) - Depth(look, shapeIndex, style, kBottom, px);
  const double beside = left ? px - Depth(look, shapeIndex, style, kLeft, py)
                             : (16 - px) - Depth(look, shapeIndex, style, kRight, py);
  switch (part) {
    case 0:  // outer corner: only where both edges would reach
      return -SmoothMin(-across, -beside, 2.5);
    case 1:
      return across;
    case 2:
      return beside;
    default:  // inner corner: the two edges joined by a rounded fill
      return SmoothMin(across, beside, 2.0);
  }
}

Rgb MaskPixel(const Look& look, double s, int jitter) {
  const double r = s + (jitter - 50) / 100.0 * look.ragged;
  int cover = 0, light = 0, shadow = 0;
  if (r < 0) {
    cover = 255;
    if (r >= -look.innerWidth) {
      light = look.innerLight;
      shadow = look.innerShadow;
    }
  } else if (r < look.outerWidth) {
    light = look.outerLight;
    // The shadow fades away from the outline.
    shadow = static_cast<int>(look.outerShadow * (1.0 - 0.7 * r / look.outerWidth));
  }
  return MakeRgb(cover, light, shadow);
}

}  // namespace

Image MakeEdgeSheet() {
  Image sheet(kEdgeShapes * kEdgeParts * kTile, kEdgeRowSets * kStyles * kTile);
  for (int style = 0; style < kStyles; ++style)
    for (int shape = 0; shape < kEdgeShapes; ++shape) {
      const Look look = LookOf(static_cast<EdgeShape>(shape + 1), style);
      for (int part = 0; part < kEdgeParts; ++part)
        for (int y = 0; y < kTile; ++y)
          for (int x = 0; x < kTile; ++x) {
            // The roughness is the same in every part, so the pieces of a cell agree.
            const int jitter = static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                                     static_cast<uint32_t>(500 + shape * 8 + style)) %
                                                100);
            const double s = Field(look, shape, style, part, x, y);
            const int column = (shape * kEdgeParts + part) * kTile + x;
            const bool reached = std::min({x, y, kTile - 1 - x, kTile - 1 - y}) < kEdgeReach;
            sheet.Set(column, style * kTile + y, reached ? MaskPixel(look, s, jitter) : MakeRgb(0, 0, 0));
            for (int set = 1; set < kEdgeRowSets; ++set)  // thin outer, thin inner, wide outer, wide inner
              sheet.Set(
                  column, (set * kStyles + style) * kTile + y,
                  SeamPixel(static_cast<EdgeShape>(shape + 1), style, set >= 3, set % 2 == 0, part, x, y));
          }
    }
  return sheet;
}

}  // namespace tolvarin::art
