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

// A kind no cell has: stands for a neighbour left out.
constexpr uint8_t kNone = 255;

// The pieces of ground k whose neighbours are `around`, appended to out.
void PiecesOf(uint8_t k, const std::array<uint8_t, 8>& around, Meeting seam, EdgePieces& out) {
  for (const QuarterSides& q : kQuarters) {
    const bool across = around[q.straightAcross] == k, beside = around[q.straightBeside] == k;
    EdgePiece piece{k, q.quarter, EdgePart::InnerCorner, q.straightAcross, seam};
    if (across && beside) {
      piece.part = EdgePart::InnerCorner;
    } else if (across) {
      piece.part = EdgePart::Horizontal;
    } else if (beside) {
      piece = {k, q.quarter, EdgePart::Vertical, q.straightBeside, seam};
    } else if (around[q.diagonal] == k) {
      piece = {k, q.quarter, EdgePart::OuterCorner, q.diagonal, seam};
    } else {
      continue;
    }
    out.pieces[out.count++] = piece;
  }
}

// The pieces of the grounds `chosen` (count of them, each once), lowest first;
// of each ground its edges, then its thin seams, then its wide ones.
EdgePieces Pieces(const std::vector<GroundKind>& kinds, std::array<uint8_t, 8> chosen, int count,
                  const std::array<uint8_t, 8>& around, const std::array<Meeting, 8>& meetings) {
  EdgePieces out;
  auto below = [&](uint8_t a, uint8_t b) {
    return kinds[a].rank != kinds[b].rank ? kinds[a].rank < kinds[b].rank : a < b;
  };
  for (int n = 1; n < count; ++n)  // at most eight: an insertion sort
    for (int m = n; m > 0 && below(chosen[m], chosen[m - 1]); --m) std::swap(chosen[m], chosen[m - 1]);
  constexpr Meeting kAlike[] = {Meeting::Edge, Meeting::Seam, Meeting::WideSeam};
  std::array<std::array<uint8_t, 8>, 3> alike{};
  for (int m = 0; m < 3; ++m)
    for (int n = 0; n < 8; ++n) alike[m][n] = meetings[n] == kAlike[m] ? around[n] : kNone;
  for (int n = 0; n < count; ++n)
    for (int m = 0; m < 3; ++m) PiecesOf(chosen[n], alike[m], kAlike[m], out);
  return out;
}

void AddOnce(std::array<uint8_t, 8>& chosen, int& count, uint8_t k) {
  if (std::find(chosen.begin(), chosen.begin() + count, k) == chosen.begin() + count) chosen[count++] = k;
}

}  // namespace

EdgePieces ChooseEdges(const std::vector<GroundKind>& kinds, uint8_t own,
                       const std::array<uint8_t, 8>& around, const std::array<Meeting, 8>& meetings) {
  std::array<uint8_t, 8> higher{};
  int count = 0;
  for (const uint8_t k : around)
    if (DrawsOver(kinds, own, k)) AddOnce(higher, count, k);
  return Pieces(kinds, higher, count, around, meetings);
}

EdgePieces ChooseSeams(const std::vector<GroundKind>& kinds, uint8_t own,
                       const std::array<uint8_t, 8>& around, const std::array<Meeting, 8>& meetings) {
  std::array<uint8_t, 8> lower{}, seen{};
  int count = 0;
  for (int n = 0; n < 8; ++n) {
    const uint8_t k = around[n];
    const bool takes = ReachesInto(kinds, own, k, meetings[n]);
    seen[n] = takes ? k : kNone;
    if (takes) AddOnce(lower, count, k);
  }
  return Pieces(kinds, lower, count, seen, meetings);
}

}  // namespace tolvarin
