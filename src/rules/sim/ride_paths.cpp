// Where the rides stand: per map, each coordinate is fixed, a sweep on Step25 or a
// profile on Step5 (rise, rest, fall, rest; some jump a cell where two pieces meet,
// and the tables keep those jumps).
#include <span>

#include "rules/sim/rides_hazards.h"
#include "rules/sim/rides_hazards_motion.h"

namespace tolvarin {
namespace {

using motion::Profile;

enum class AxisKind { Fixed, Sweep, Profile };

struct Axis {
  AxisKind kind;
  int32_t value;   // Fixed
  int32_t lo, hi;  // Sweep
  Profile profile;
};

constexpr Axis At(int32_t v) {
  return {AxisKind::Fixed, v, 0, 0, {}};
}
constexpr Axis Sweep(int32_t lo, int32_t hi) {
  return {AxisKind::Sweep, 0, lo, hi, {}};
}
// Piece by piece over t = Step5 mod period, each piece {last t, base, slope}:
// the value is base + slope * t.
constexpr Axis Prof(int32_t period, motion::Piece a, motion::Piece b, motion::Piece c, motion::Piece d) {
  return {AxisKind::Profile, 0, 0, 0, {period, {a, b, c, d}}};
}

struct RideRow {
  int16_t map;
  Axis x, y;
};

// clang-format off
constexpr RideRow kRideA[] = {
    {0, Sweep(55, 66), At(87)},
    {4, Sweep(56, 64), At(39)},
    {8, At(62), Sweep(26, 36)},
    {19, At(91), Sweep(71, 83)},
    {20, At(14), Prof(150, {24, 63, 1}, {74, 87, 0}, {99, 163, -1}, {149, 63, 0})},
    {25, Prof(126, {12, 59, 1}, {62, 71, 0}, {75, 135, -1}, {125, 59, 0}), At(12)},
    {32, Sweep(95, 102), At(4)},
    {33, At(94), Prof(120, {39, 88, 0}, {59, 128, -1}, {79, 8, 1}, {119, 88, 0})},
    {35, Prof(122, {10, 61, 1}, {60, 72, 0}, {71, 133, -1}, {121, 61, 0}), At(37)},
    {40, At(54), Sweep(64, 72)},
    {60, Sweep(87, 95), At(15)},
    {69, Prof(116, {7, 99, 1}, {57, 107, 0}, {65, 163, -1}, {115, 99, 0}), At(34)},
    {71, At(72), Sweep(73, 77)},
    {78, Sweep(93, 97), At(70)},
    {83, Sweep(78, 110), At(17)},
    {84, Sweep(75, 93), At(32)},
    {85, Sweep(48, 81), At(55)},
    {89, Prof(120, {9, 56, 1}, {59, 66, 0}, {69, 126, -1}, {119, 56, 0}), At(79)},
    {91, At(63), Sweep(41, 62)},
    {100, At(14), Sweep(60, 72)},
};

constexpr RideRow kRideB[] = {
    {8, At(25), Sweep(17, 20)},
    {19, Sweep(94, 99), At(57)},
    {20, At(90), Prof(114, {6, 34, 1}, {56, 41, 0}, {63, 98, -1}, {113, 34, 0})},
    {40, Prof(164, {31, 81, 1}, {81, 113, 0}, {113, 195, -1}, {163, 81, 0}), At(83)},
    {99, At(104), Sweep(57, 66)},
    {100, At(24), Sweep(62, 70)},
};
// clang-format on

int32_t AxisAt(const Axis& axis, int32_t frame) {
  switch (axis.kind) {
    case AxisKind::Fixed:
      return axis.value;
    case AxisKind::Sweep:
      return motion::Sweep(axis.lo, axis.hi, motion::Step25(frame));
    case AxisKind::Profile:
      return motion::ProfileAt(axis.profile, motion::Step5(frame));
  }
  return -1;
}

TilePos FromTable(std::span<const RideRow> rows, int32_t frame, int16_t map) {
  for (const RideRow& row : rows)
    if (row.map == map)
      return {static_cast<float>(AxisAt(row.x, frame)), static_cast<float>(AxisAt(row.y, frame))};
  return {-1, -1};
}

}  // namespace

TilePos RideAPos(const Game&, int32_t frame, int16_t map) {
  return FromTable(kRideA, frame, map);
}

TilePos RideBPos(const Game&, int32_t frame, int16_t map) {
  return FromTable(kRideB, frame, map);
}

}  // namespace tolvarin
