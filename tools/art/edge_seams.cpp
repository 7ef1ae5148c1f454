// The seams' outlines. Each border of a cell has a signed profile, the same on
// both sides of it: how far the higher ground reaches over the border (negative:
// the lower ground reaches into the higher cell). The content round the outline
// depends on which side the higher ground lies, for the light comes from the upper
// left: a hole shows its far wall below a lip, a rock mass its shadowed face.
#include "art/edge_seams.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvarin::art {
namespace {

constexpr double kPi = std::numbers::pi;
// How much further a wide seam's outline swings than a thin one's.
constexpr double kWideSwing = 2.2;

// Where the higher ground lies, seen from the lower cell.
enum Orient { kAbove, kBelow, kLeftOf, kRightOf };

struct Profile {
  double low, high;  // the range of the outline's reach over the border
  int bumps;         // rounded lobes per cell (leaves); 0 for a wave
  int step;          // runs of this many pixels at one reach (rock); 1 for none
  double ragged;     // pixel-by-pixel roughness
};

Profile ProfileOf(EdgeShape shape, bool horizontal) {
  switch (shape) {
    case EdgeShape::Shore:
      return {-1.0, 1.8, 0, 1, 0.25};
    case EdgeShape::Deep:
      return {-1.5, 1.7, 0, 1, 0.5};
    case EdgeShape::Rim:  // the far wall needs room below the lip
      return horizontal ? Profile{0.0, 1.8, 0, 1, 0.3} : Profile{-1.5, 1.9, 0, 1, 0.3};
    case EdgeShape::Cliff:
      return {-1.0, 1.5, 0, 2, 0.3};
    case EdgeShape::Leaves:
      return {-1.4, 1.4, 3, 1, 0.5};
    case EdgeShape::Snow:
      return {-1.5, 1.8, 0, 1, 0.2};
    case EdgeShape::Worn:
      return {-1.5, 2.0, 0, 1, 1.2};
    case EdgeShape::None:
      break;
  }
  return {0, 0, 0, 1, 0};
}

// The reach at position t (0..16) along a border, repeating every 16 pixels so a
// seam runs on unbroken from cell to cell.
double Reach(EdgeShape shape, int style, bool wide, bool horizontal, double t) {
  Profile p = ProfileOf(shape, horizontal);
  if (wide) {  // the same outline, swinging further, its bands still inside the reach
    p.low *= kWideSwing;
    p.high *= kWideSwing;
  }
  const uint32_t salt = static_cast<uint32_t>(900 + static_cast<int>(shape) * 16 + style * 2 + horizontal);
  if (p.step > 1) t = std::floor(t / p.step) * p.step + p.step / 2.0;
  const double phase = static_cast<double>(Hash(salt, 3, 5) % 16), phase2 = Hash(salt, 4, 6) % 16;
  double wave;  // -1..1
  if (p.bumps > 0) {
    const double period = 16.0 / p.bumps;
    const double u = std::fmod(t + phase + 16, period) / period;
    wave = 2 * std::sqrt(std::max(0.0, 1 - (2 * u - 1) * (2 * u - 1))) - 1;
  } else {
    wave = 0.65 * std::sin(2 * kPi * (t + phase) / 16) + 0.35 * std::sin(2 * kPi * 2 * (t + phase2) / 16);
  }
  if (p.step > 1) wave += (static_cast<double>(Hash(salt, static_cast<uint32_t>(t), 9) % 3) - 1.0) * 0.4;
  const double mid = (p.low + p.high) / 2, half = (p.high - p.low) / 2;
  return std::clamp(mid + half * wave, p.low, p.high);
}

struct Content {
  double higher;  // 0..1: how much of the higher ground
  int light, shadow;
};

// What lies at signed distance s from the outline, positive towards the lower ground.
Content ContentAt(EdgeShape shape, int style, Orient o, double s) {
  const double h = std::clamp(0.5 - s, 0.0, 1.0);  // the outline smoothed over a pixel
  Content c{h, 0, 0};
  auto band = [&](double a, double b) { return s >= a && s < b; };
  switch (shape) {
    case EdgeShape::Shore:
      if (band(-2.0, -1.1)) c.higher = 0.72;                // the bottom showing through the shallows
      if (band(-1.1, 0)) c.light = style == 1 ? 210 : 150;  // foam, or ice on cold water
      if (band(0, 1.2)) c.shadow = 110;                     // the wet bank
      break;
    case EdgeShape::Deep:
      if (band(-1.5, 0)) c.shadow = 70;
      if (band(0, 1.3)) c.shadow = 90;
      break;
    case EdgeShape::Rim:
      // The ground's lip catches the light; inside it a wall of bare rock, lit
      // where it faces the light, falls away into the dark.
      if (band(0, 1.1)) c.light = o == kRightOf ? 120 : 165;
      switch (o) {
        case kBelow:  // the far wall, seen whole
          if (band(-2.8, 0)) c.light = static_cast<int>(150 * (1 + s / 3.0)) + 10;
          break;
        case kAbove:  // the near side: the lip overhangs, the hole darkest under it
          if (band(-1.5, 0)) c.shadow = 230;
          break;
        case kLeftOf:
          if (band(-1.6, 0)) c.light = 125;
          break;
        case kRightOf:
          if (band(-1.6, 0)) c.light = 80;
          break;
      }
      break;
    case EdgeShape::Cliff:
      switch (o) {
        case kAbove:  // the rock's face, and its shadow on the ground at its foot
          if (band(-2.0, 0)) c.shadow = 170;
          if (band(0, 1.5)) c.shadow = static_cast<int>(150 * (1 - s / 3));
          break;
        case kBelow:  // the rock's top lit
          if (band(-1.5, 0)) c.light = 140;
          if (band(0, 1.0)) c.shadow = 50;
          break;
        case kLeftOf:
          if (band(-1.5, 0)) c.shadow = 130;
          if (band(0, 1.3)) c.shadow = 110;
          break;
        case kRightOf:
          if (band(-1.2, 0)) c.light = 80;
          if (band(0, 1.0)) c.shadow = 40;
          break;
      }
      break;
    case EdgeShape::Leaves:
      if (o == kBelow || o == kRightOf) {
        if (band(-1.0, 0)) c.light = 45;
        if (o == kRightOf && band(0, 1.0)) c.shadow = 40;
      } else {
        if (band(-1.0, 0)) c.shadow = o == kAbove ? 90 : 60;
        if (band(0, 1.6)) c.shadow = o == kAbove ? 130 : 110;
      }
      break;
    case EdgeShape::Snow:
      if (band(-1.2, 0)) c.light = o == kBelow ? 120 : 190;
      if (band(0, 1.0)) c.shadow = 70;
      break;
    case EdgeShape::Worn:
      if (band(0, 1.0)) c.shadow = 40;
      break;
    case EdgeShape::None:
      break;
  }
  return c;
}

}  // namespace

double SmoothMin(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k / 4;
}

Rgb SeamPixel(EdgeShape shape, int style, bool wide, bool inner, int part, int x, int y) {
  // Nothing beyond the reach: the middle of either cell is left alone.
  if (std::min({x, y, 15 - x, 15 - y}) >= (wide ? kWideReach : kSeamReach)) return MakeRgb(0, 0, 0);
  const double px = x + 0.5, py = y + 0.5;
  const bool top = y < 8, left = x < 8;
  // Distances from the quarter's two borders and the outline's reach over them.
  const double dAcross = top ? py : 16 - py, dBeside = left ? px : 16 - px;
  const double reachAcross = Reach(shape, style, wide, true, px),
               reachBeside = Reach(shape, style, wide, false, py);
  // Signed distances from the outline, positive towards the lower ground.
  const double sAcross = inner ? -dAcross - reachAcross : dAcross - reachAcross;
  const double sBeside = inner ? -dBeside - reachBeside : dBeside - reachBeside;
  // Where the higher ground lies as the lower cell sees it.
  const Orient across = (top != inner) ? kAbove : kBelow;
  const Orient beside = (left != inner) ? kLeftOf : kRightOf;
  double s;
  Orient o;
  // Part 0 is one neighbour on the diagonal, 3 both straight ones. On the lower
  // cell the higher ground is where either outline (3) or both (0) put it; on the
  // higher cell the other way round.
  const bool either = inner ? part == 0 : part == 3;
  switch (part) {
    case 1:
      s = sAcross;
      o = across;
      break;
    case 2:
      s = sBeside;
      o = beside;
      break;
    default:
      if (either) {
        s = SmoothMin(sAcross, sBeside, 5.0);
        o = sAcross < sBeside ? across : beside;
      } else {
        s = -SmoothMin(-sAcross, -sBeside, 5.0);
        o = sAcross > sBeside ? across : beside;
      }
      break;
  }
  const int jitter = static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                           static_cast<uint32_t>(950 + static_cast<int>(shape) * 8 + style)) %
                                      100);
  s += (jitter - 50) / 100.0 * ProfileOf(shape, part != 2).ragged;
  const Content c = ContentAt(shape, style, o, s);
  const double other = inner ? 1 - c.higher : c.higher;
  const int cover = static_cast<int>(std::lround(other * 255));
  if (cover == 0 && c.light == 0 && c.shadow == 0) return MakeRgb(0, 0, 0);
  return MakeRgb(cover, c.light, c.shadow);
}

}  // namespace tolvarin::art
