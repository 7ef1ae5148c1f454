// Where the hazards of the current map stand this frame: sweeps, circuits round
// a rectangle (with their point mirrors), wobbles and the triggered trips.
#include <array>
#include <cstddef>

#include "rules/sim/hazard_triggers.h"
#include "rules/sim/rides_hazards.h"
#include "rules/sim/rides_hazards_motion.h"

namespace tolvarin {
namespace {

using motion::Sweep;
using motion::Wrap;

struct Cell {
  int32_t x, y;
};

// One side of a circuit: for t up to and including `last`, the cell is
// (xBase + xSlope * t, yBase + ySlope * t).
struct Side {
  int32_t last;
  int32_t xBase, xSlope;
  int32_t yBase, ySlope;
};

template <std::size_t N>
Cell Circuit(const Side (&sides)[N], int32_t period, int32_t n) {
  const int32_t t = Wrap(n, period);
  for (const Side& s : sides)
    if (t <= s.last) return {s.xBase + s.xSlope * t, s.yBase + s.ySlope * t};
  return {-1, -1};  // not reached: the last side ends at period - 1
}

// clang-format off
// Clockwise round columns 72..76 by rows 37..40.
constexpr Side kMap25Circuit[] = {
    {3, 72, 1, 37, 0}, {6, 76, 0, 33, 1}, {10, 83, -1, 40, 0}, {13, 72, 0, 51, -1}};
// Clockwise round columns 18..94 by rows 28..53.
constexpr Side kMap33Outer[] = {
    {75, 18, 1, 28, 0}, {100, 94, 0, -48, 1}, {176, 195, -1, 53, 0}, {201, 18, 0, 230, -1}};
// Anticlockwise round columns 51..73 by rows 5..53.
constexpr Side kMap33Inner[] = {
    {21, 51, 1, 53, 0}, {69, 73, 0, 75, -1}, {91, 143, -1, 5, 0}, {139, 51, 0, -87, 1}};
// clang-format on

class Slots {
 public:
  explicit Slots(Game& game) : hazards_(game.Hazards) {}
  void put(int slot, int32_t x, int32_t y) {
    hazards_[slot] = {static_cast<float>(x), static_cast<float>(y)};
  }
  void put(int slot, Cell c) { put(slot, c.x, c.y); }

 private:
  std::array<TilePos, kHazardCount>& hazards_;
};

void PlaceMovingHazards(Game& game) {
  const int32_t f = game.FrameCount;
  const int32_t s20 = motion::Step20(f), s5 = motion::Step5(f), s2 = motion::Step2(f);
  // The wobble: 0, +1, 0, -1, one per Step5 step.
  const int32_t wobble = DirSign(static_cast<int16_t>(Wrap(s5, 4)));
  Slots h(game);
  switch (game.CurMap) {
    case 11:
      h.put(0, 66, Sweep(14, 21, s20));
      h.put(1, 72, Sweep(14, 21, s20));
      h.put(2, 75, Sweep(14, 21, s20));
      break;
    case 25:
      h.put(0, 55, Sweep(29, 45, s20));
      h.put(1, Circuit(kMap25Circuit, 14, s20));
      h.put(2, 15, Sweep(10, 20, s20));
      h.put(3, 19, Sweep(10, 20, s20 + 4));  // four steps ahead of slot 2
      break;
    case 28:
      h.put(0, Sweep(39, 52, s20), 39);
      break;
    case 31:
      h.put(0, 40, Sweep(58, 72, s20));
      h.put(1, 106, Sweep(66, 76, s20));
      break;
    case 32:
      h.put(1, 55, Sweep(23, 35, s20));
      break;
    case 33: {
      // Slots 1 and 3 mirror 0 and 2 through the loops' centres (56, 40.5) and (62, 29).
      const Cell outer = Circuit(kMap33Outer, 202, s2);
      const Cell inner = Circuit(kMap33Inner, 140, s2);
      h.put(0, outer);
      h.put(1, 112 - outer.x, 81 - outer.y);
      h.put(2, inner);
      h.put(3, 124 - inner.x, 58 - inner.y);
      break;
    }
    case 37:
      h.put(0, 33, Sweep(34, 41, s5));
      h.put(1, 46, Sweep(44, 74, s5));
      break;
    case 46:
      h.put(0, 81, Sweep(27, 32, s20));
      h.put(1, 90, Sweep(27, 32, s20));
      h.put(2, 94, Sweep(27, 32, s20));
      h.put(3, 96, Sweep(27, 32, s20));
      break;
    case 59:
      h.put(0, Sweep(39, 50, s5), 20);
      break;
    // Maps 71 to 76 sweep the whole width or height, out to column 120 or row 90.
    case 71:
      h.put(0, Sweep(0, 120, s2), 61);
      h.put(1, 104, Sweep(0, 90, s2));
      break;
    case 72:
      h.put(0, Sweep(0, 120, s2), 61);
      h.put(1, 40, Sweep(0, 90, s2));
      break;
    case 73:
      h.put(0, Sweep(0, 120, s2), 15);
      h.put(1, Sweep(0, 120, s2), 50);
      h.put(2, 104, Sweep(0, 90, s2));
      break;
    case 74:
      h.put(0, Sweep(0, 120, s2), 15);
      h.put(1, Sweep(0, 120, s2), 50);
      h.put(2, 40, Sweep(0, 90, s2));
      break;
    case 75:
      h.put(0, Sweep(0, 120, s2), 22);
      h.put(1, 104, Sweep(0, 90, s2));
      break;
    case 76:
      h.put(0, Sweep(0, 120, s2), 22);
      h.put(1, 40, Sweep(0, 90, s2));
      break;
    case 78:
      h.put(0, 93, Sweep(30, 42, s20));
      break;
    case 81:
      h.put(1, 80, Sweep(5, 32, s5));
      break;
    case 82:
      h.put(0, 91, Sweep(44, 56, s5));
      break;
    case 84:
      h.put(0, Sweep(68, 106, s5), 18);
      break;
    case 85:
      h.put(0, 62, 55 + wobble);
      break;
    case 86:
      h.put(0, Sweep(51, 93, s5), 30);
      break;
    case 95:
      h.put(0, 26, Sweep(58, 74, s5));
      break;
    case 100:
      h.put(0, 14 + wobble, 66);
      h.put(1, 24 + wobble, 66);  // ten columns right of slot 0
      break;
    default:
      break;
  }
}

}  // namespace

void MoveHazards(Game& game) {
  for (TilePos& h : game.Hazards) h = {-1, -1};
  PlaceMovingHazards(game);
  MoveTriggeredHazard(game);
}

}  // namespace tolvarin
