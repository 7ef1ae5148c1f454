#pragma once
// Which edge pieces the shaped look draws over a cell: for each higher ground
// among its eight neighbours, one piece per quarter of the cell.
#include <array>
#include <cstdint>
#include <vector>

#include "game/ground_look.h"

namespace tolvarin {

// The neighbours, clockwise from the one above.
enum Around : uint8_t { kNorth, kNorthEast, kEast, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest };

enum class Quarter : uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

// The piece's shape, which is also its column in a ground's block of edges.bmp.
enum class EdgePart : uint8_t {
  OuterCorner,  // only the diagonal neighbour: a bite into the corner
  Horizontal,   // the neighbour above (top quarters) or below (bottom quarters)
  Vertical,     // the neighbour on the left or right
  InnerCorner,  // both straight neighbours: the ground wraps round the corner
};

// How two neighbouring cells meet: the higher ground's edge over the lower cell,
// or a seam across their border, thin where either must stay plain to see (a
// sign, a boulder), wide where the rules tell the grounds apart (land and water).
enum class Meeting : uint8_t { Edge, Seam, WideSeam };

struct EdgePiece {
  uint8_t kind;  // the ground drawn
  Quarter quarter;
  EdgePart part;
  Around from;  // the neighbour whose picture the ground's pixels come from
  Meeting meeting = Meeting::Edge;
  bool operator==(const EdgePiece&) const = default;
};

struct EdgePieces {
  int count = 0;
  std::array<EdgePiece, 32> pieces{};  // lowest ground first, so higher ones lie on top
};

// Whether a neighbour of kind k draws its ground over a cell of kind own: it draws
// an edge and ranks above. The drawing's cache keys on exactly these neighbours.
inline bool DrawsOver(const std::vector<GroundKind>& kinds, uint8_t own, uint8_t k) {
  return own < kinds.size() && k < kinds.size() && kinds[k].edge != EdgeShape::None &&
         kinds[k].rank > kinds[own].rank;
}

// Whether a cell of kind own reaches into a lower neighbour of kind k: only across
// a seam, and only if its own ground draws an edge.
inline bool ReachesInto(const std::vector<GroundKind>& kinds, uint8_t own, uint8_t k, Meeting meeting) {
  return meeting != Meeting::Edge && own < kinds.size() && k < kinds.size() &&
         kinds[own].edge != EdgeShape::None && kinds[k].rank < kinds[own].rank;
}

// The pieces for a cell of kind `own` whose neighbours have the kinds `around`.
// Only a ground that draws an edge and ranks above the cell's own draws over it:
// its edge, or the outer half of the seam the neighbour meets the cell in. The
// pieces of one ground are shaped among the neighbours that meet the cell alike.
EdgePieces ChooseEdges(const std::vector<GroundKind>& kinds, uint8_t own,
                       const std::array<uint8_t, 8>& around, const std::array<Meeting, 8>& meetings = {});

// The inner halves of the seams a cell of kind `own` draws of the lower grounds
// around it: only from the neighbours met in a seam, and only if its own ground
// draws an edge. A piece's part is seen from the cell: OuterCorner where only the
// diagonal neighbour is lower, InnerCorner where both straight ones are.
EdgePieces ChooseSeams(const std::vector<GroundKind>& kinds, uint8_t own,
                       const std::array<uint8_t, 8>& around, const std::array<Meeting, 8>& meetings);

}  // namespace tolvarin
