#include "display/edge_choice.h"

#include <algorithm>

namespace tolvarin {
namespace {

struct QuarterSides {
  Quarter quarter;
  Around straightAcross, straightBeside, diagonal;  // above or below, left or right, corner
};

constexpr QuarterSides kQuarters[] = {
    {Quarter::TopLeft, kNorth, kWest, kNorthWest},
    {Quarter::TopRight, kNorth, kEast, kNorthEast},
    {Quarter::BottomLeft, kSouth, kWest, kSouthWest},
    {Quarter::BottomRight, kSouth, kEast, kSouthEast},
};

}  // namespace

EdgePieces ChooseEdges(const std::vector<GroundKind>& kinds, uint8_t own,
                       const std::array<uint8_t, 8>& around) {
  EdgePieces out;
  if (own >= kinds.size()) return out;
  const int ownRank = kinds[own].rank;
  // The higher grounds around, each once, lowest first.
  std::array<uint8_t, 8> higher{};
  int count = 0;
  for (const uint8_t k : around) {
    if (k >= kinds.size() || kinds[k].edge == EdgeShape::None || kinds[k].rank <= ownRank) continue;
    if (std::find(higher.begin(), higher.begin() + count, k) == higher.begin() + count) higher[count++] = k;
  }
  auto below = [&](uint8_t a, uint8_t b) {
    return kinds[a].rank != kinds[b].rank ? kinds[a].rank < kinds[b].rank : a < b;
  };
  for (int n = 1; n < count; ++n)  // at most eight: an insertion sort
    for (int m = n; m > 0 && below(higher[m], higher[m - 1]); --m) std::swap(higher[m], higher[m - 1]);
  for (int n = 0; n < count; ++n) {
    const uint8_t k = higher[n];
    for (const QuarterSides& q : kQuarters) {
      const bool across = around[q.straightAcross] == k, beside = around[q.straightBeside] == k;
      EdgePiece piece{k, q.quarter, EdgePart::InnerCorner, q.straightAcross};
      if (across && beside) {
        piece.part = EdgePart::InnerCorner;
      } else if (across) {
        piece.part = EdgePart::Horizontal;
      } else if (beside) {
        piece = {k, q.quarter, EdgePart::Vertical, q.straightBeside};
      } else if (around[q.diagonal] == k) {
        piece = {k, q.quarter, EdgePart::OuterCorner, q.diagonal};
      } else {
        continue;
      }
      out.pieces[out.count++] = piece;
    }
  }
  return out;
}

}  // namespace tolvarin
