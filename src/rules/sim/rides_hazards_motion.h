#pragma once
// The motion kinds the rides and hazards are built from: step counters, the
// triangle-wave sweep and piecewise-linear paths. All whole-number arithmetic.
#include <cstdint>
#include <span>

namespace tolvarin::motion {

// Division and remainder that round towards minus infinity, so a path stays in
// its range for any frame number, not only for the positive ones.
constexpr int32_t FloorDiv(int32_t n, int32_t d) {
  const int32_t q = n / d;
  return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}
constexpr int32_t Wrap(int32_t n, int32_t d) {
  const int32_t r = n % d;
  return r < 0 ? r + d : r;
}

// A mover changes cell at most once per step of its counter.
constexpr int32_t Step25(int32_t frame) {
  return FloorDiv(frame, 25);
}
constexpr int32_t Step20(int32_t frame) {
  return FloorDiv(frame, 20);
}
constexpr int32_t Step5(int32_t frame) {
  return FloorDiv(frame, 5);
}
constexpr int32_t Step2(int32_t frame) {
  return FloorDiv(frame, 2);
}

// Triangle wave: lo at n = 0, one further per step up to hi, then back; period 2 (hi - lo).
constexpr int32_t Sweep(int32_t lo, int32_t hi, int32_t n) {
  const int32_t k = hi - lo;
  if (k <= 0) return lo;
  const int32_t t = Wrap(n, 2 * k);
  return t < k ? lo + t : lo + 2 * k - t;
}

// One piece of a path: for t up to and including `last` (and past the previous
// piece), the value is base + slope * t.
struct Piece {
  int32_t last;
  int32_t base;
  int32_t slope;
};

// The value of the first piece that covers t; past the last piece, the last piece's.
constexpr int32_t Piecewise(int32_t t, std::span<const Piece> pieces) {
  for (const Piece& p : pieces)
    if (t <= p.last) return p.base + p.slope * t;
  const Piece& p = pieces.back();
  return p.base + p.slope * t;
}

// A repeating profile: t = n mod period, then the pieces.
struct Profile {
  int32_t period;
  Piece pieces[4];
};

constexpr int32_t ProfileAt(const Profile& profile, int32_t n) {
  return Piecewise(Wrap(n, profile.period), profile.pieces);
}

}  // namespace tolvarin::motion
