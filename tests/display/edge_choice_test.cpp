/*
 * Checks which border pieces a ground cell gets from its eight neighbours, using a small made-up
 * table of ranked grounds. ChooseEdges works from the lower cell and lists the higher grounds that
 * reach into it, while ChooseSeams works from the higher cell and lists the lower grounds that
 * meet it in a seam. The tests are tables of neighbourhoods with the exact pieces expected, in
 * drawing order, so a change of order fails as surely as a wrong shape.
 */
#include "display/edge_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvarin {
namespace {

// Kinds: 0 fixed, 1 grass (draws nothing), 2 water, 3 rock above water, 4 a wall
// ranked above everything that draws no edge.
const std::vector<GroundKind> kKinds = {
    {"fixed", 1000, EdgeShape::None, false}, {"grass", 10, EdgeShape::None, false},
    {"water", 60, EdgeShape::Shore, false},  {"rock", 75, EdgeShape::Cliff, false},
    {"wall", 90, EdgeShape::None, false},
};
// These are positions in kKinds, so reordering that table changes what the neighbourhoods below
// mean. The fixed kind is written as a plain 0.
constexpr uint8_t G = 1, W = 2, R = 3, X = 4;

using Q = Quarter;
using P = EdgePart;

// The neighbours run clockwise from north. A piece names the ground that reaches in, the quarter
// of the cell it covers, its shape and the side it comes from; one listed without a meeting is an
// edge.
struct Case {
  const char* name;
  uint8_t own;
  std::array<uint8_t, 8> around;  // N NE E SE S SW W NW
  std::vector<EdgePiece> pieces;
};

TEST(EdgeChoice, PiecesForEachNeighbourhood) {
  // Each quarter looks at its two straight neighbours and the diagonal between them. One straight
  // neighbour gives a Horizontal or Vertical piece, both give an InnerCorner filed under north or
  // south, and the diagonal counts only when neither straight one is of that ground. With water at
  // N, NE and NW, the top quarters are therefore Horizontal and the diagonals add nothing.
  const Case cases[] = {
      {"no higher neighbour", G, {G, G, G, G, G, G, G, G}, {}},
      {"straight edge above",
       G,
       {W, W, G, G, G, G, G, W},
       {{W, Q::TopLeft, P::Horizontal, kNorth}, {W, Q::TopRight, P::Horizontal, kNorth}}},
      {"outer corner: only the diagonal",
       G,
       {G, W, G, G, G, G, G, G},
       {{W, Q::TopRight, P::OuterCorner, kNorthEast}}},
      {"diagonal touch on two corners",
       G,
       {G, G, G, W, G, G, G, W},
       {{W, Q::TopLeft, P::OuterCorner, kNorthWest}, {W, Q::BottomRight, P::OuterCorner, kSouthEast}}},
      {"inner corner: above and left",
       G,
       {W, W, G, G, G, W, W, W},
       {{W, Q::TopLeft, P::InnerCorner, kNorth},
        {W, Q::TopRight, P::Horizontal, kNorth},
        {W, Q::BottomLeft, P::Vertical, kWest}}},
      {"between two higher kinds: water above, rock below, rock drawn last",
       G,
       {W, W, G, R, R, R, G, W},
       {{W, Q::TopLeft, P::Horizontal, kNorth},
        {W, Q::TopRight, P::Horizontal, kNorth},
        {R, Q::BottomLeft, P::Horizontal, kSouth},
        {R, Q::BottomRight, P::Horizontal, kSouth}}},
      {"a one-cell island",
       G,
       {W, W, W, W, W, W, W, W},
       {{W, Q::TopLeft, P::InnerCorner, kNorth},
        {W, Q::TopRight, P::InnerCorner, kNorth},
        {W, Q::BottomLeft, P::InnerCorner, kSouth},
        {W, Q::BottomRight, P::InnerCorner, kSouth}}},
      {"a lower neighbour draws nothing over rock", R, {W, W, W, W, G, G, G, G}, {}},
      {"a wall and the fixed kind draw no edge", G, {X, X, 0, 0, X, 0, 0, 0}, {}},
      {"nothing is drawn over a fixed cell", 0, {W, W, W, W, W, W, W, W}, {}},
      {"water round the corner of a wall",
       G,
       {W, G, X, G, G, G, G, G},
       {{W, Q::TopLeft, P::Horizontal, kNorth}, {W, Q::TopRight, P::Horizontal, kNorth}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EdgePieces out = ChooseEdges(kKinds, c.own, c.around);
    // This must stop the test on a mismatch, because the loop below runs to out.count and would
    // read past the end of c.pieces if more pieces came back than expected.
    ASSERT_EQ(out.count, static_cast<int>(c.pieces.size()));
    for (int k = 0; k < out.count; ++k) EXPECT_EQ(out.pieces[k], c.pieces[k]) << "piece " << k;
  }
}

// Neighbours that must stay plain to see (a current in the water, a boulder) meet
// the cell in a seam; the others draw their edge, each shaped only among its own.
TEST(EdgeChoice, SeamsAndEdgesFromTheSameGround) {
  constexpr Meeting Y = Meeting::Seam, N = Meeting::Edge, V = Meeting::WideSeam;
  struct MixedCase {
    const char* name;
    std::array<uint8_t, 8> around;  // N NE E SE S SW W NW, round grass
    // Entry i says how the cell meets the neighbour in entry i of around, so both arrays must keep
    // the same clockwise order.
    std::array<Meeting, 8> meetings;
    std::vector<EdgePiece> pieces;
  };
  // Neighbours are grouped by ground and by meeting before any shape is chosen. Water at N as an
  // edge and at NE as a seam gives the top right quarter two pieces, a Horizontal edge and an
  // OuterCorner seam, where a shared meeting would give only the first. The order is lowest ground
  // first and, within one ground, edge, thin seam, wide seam.
  const MixedCase cases[] = {
      {"every neighbour a seam: the pieces of an edge, drawn as seams",
       {W, W, G, G, G, G, G, W},
       {Y, Y, Y, Y, Y, Y, Y, Y},
       {{W, Q::TopLeft, P::Horizontal, kNorth, Y}, {W, Q::TopRight, P::Horizontal, kNorth, Y}}},
      {"water above, a current on the corner: an edge and a seam's corner in one quarter",
       {W, W, G, G, G, G, G, G},
       {N, Y, N, N, N, N, N, N},
       {{W, Q::TopLeft, P::Horizontal, kNorth},
        {W, Q::TopRight, P::Horizontal, kNorth},
        {W, Q::TopRight, P::OuterCorner, kNorthEast, Y}}},
      {"a current above and water beside: no inner corner joins them",
       {W, G, G, G, G, G, W, G},
       {Y, N, N, N, N, N, N, N},
       {{W, Q::TopLeft, P::Vertical, kWest},
        {W, Q::BottomLeft, P::Vertical, kWest},
        {W, Q::TopLeft, P::Horizontal, kNorth, Y},
        {W, Q::TopRight, P::Horizontal, kNorth, Y}}},
      {"a seam below rock, an edge of water above: lowest ground first",
       {W, G, G, G, R, G, G, G},
       {N, N, N, N, Y, N, N, N},
       {{W, Q::TopLeft, P::Horizontal, kNorth},
        {W, Q::TopRight, P::Horizontal, kNorth},
        {R, Q::BottomLeft, P::Horizontal, kSouth, Y},
        {R, Q::BottomRight, P::Horizontal, kSouth, Y}}},
      {"a thin seam, a wide one and an edge of one ground: each shaped among its own",
       {W, W, W, G, G, G, W, G},
       {V, V, N, N, N, N, Y, N},
       {{W, Q::TopRight, P::Vertical, kEast},
        {W, Q::BottomRight, P::Vertical, kEast},
        {W, Q::TopLeft, P::Vertical, kWest, Y},
        {W, Q::BottomLeft, P::Vertical, kWest, Y},
        {W, Q::TopLeft, P::Horizontal, kNorth, V},
        {W, Q::TopRight, P::Horizontal, kNorth, V}}},
      {"a seam from a lower or edgeless neighbour draws nothing",
       {X, X, 0, 0, X, 0, 0, 0},
       {Y, Y, Y, Y, Y, Y, Y, Y},
       {}},
  };
  for (const MixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cell is grass in each case, so water and rock both rank above it and may reach in.
    const EdgePieces out = ChooseEdges(kKinds, G, c.around, c.meetings);
    ASSERT_EQ(out.count, static_cast<int>(c.pieces.size()));
    for (int k = 0; k < out.count; ++k) EXPECT_EQ(out.pieces[k], c.pieces[k]) << "piece " << k;
  }
}

// The inner halves of seams, seen from the higher cell: water (W) among lower grounds.
TEST(EdgeChoice, SeamsForEachNeighbourhood) {
  constexpr Meeting Y = Meeting::Seam, N = Meeting::Edge, V = Meeting::WideSeam;
  struct SeamCase {
    const char* name;
    // The cell's own ground varies here, because the last case looks from grass instead of water.
    uint8_t own;
    std::array<uint8_t, 8> around;  // N NE E SE S SW W NW
    std::array<Meeting, 8> meetings;
    std::vector<EdgePiece> pieces;
  };
  // The pieces now name the lower ground: grass appears in them although its own shape is None.
  // Shapes follow the same quarter rules, so grass at N, NE and E, all seams, gives Horizontal at
  // top left, InnerCorner at top right and Vertical at bottom right. Thin and wide seams are again
  // shaped apart, so a thin one at SE beside a wide one at S puts both an OuterCorner and a
  // Horizontal piece in the bottom right quarter, thin first.
  const SeamCase cases[] = {
      {"grass below: the bottom quarters",
       W,
       {W, W, W, G, G, G, W, W},
       {N, N, N, Y, Y, Y, N, N},
       {{G, Q::BottomLeft, P::Horizontal, kSouth, Y}, {G, Q::BottomRight, P::Horizontal, kSouth, Y}}},
      {"only the diagonal: a corner poking in",
       W,
       {W, W, W, G, W, W, W, W},
       {N, N, N, Y, N, N, N, N},
       {{G, Q::BottomRight, P::OuterCorner, kSouthEast, Y}}},
      {"both straight neighbours: the cell's corner rounded off",
       W,
       {G, G, G, W, W, W, W, W},
       {Y, Y, Y, N, N, N, N, N},
       {{G, Q::TopLeft, P::Horizontal, kNorth, Y},
        {G, Q::TopRight, P::InnerCorner, kNorth, Y},
        {G, Q::BottomRight, P::Vertical, kEast, Y}}},
      {"a wide seam below and a thin one on the corner: each shaped among its own",
       W,
       {W, W, W, G, G, W, W, W},
       {N, N, N, Y, V, N, N, N},
       {{G, Q::BottomRight, P::OuterCorner, kSouthEast, Y},
        {G, Q::BottomLeft, P::Horizontal, kSouth, V},
        {G, Q::BottomRight, P::Horizontal, kSouth, V}}},
      {"a neighbour met in an edge reaches in nowhere",
       W,
       {G, G, G, G, G, G, G, G},
       {N, N, N, N, N, N, N, N},
       {}},
      {"a higher neighbour is no seam of the cell's",
       W,
       {R, R, W, W, W, W, W, R},
       {Y, Y, N, N, N, N, N, Y},
       {}},
      {"a ground without an edge draws no seam", G, {X, X, 0, 0, X, 0, 0, 0}, {Y, Y, Y, Y, Y, Y, Y, Y}, {}},
  };
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlike in ChooseEdges, neighbours met in an edge yield no piece here, so the meetings decide
    // whether there is anything to draw.
    const EdgePieces out = ChooseSeams(kKinds, c.own, c.around, c.meetings);
    ASSERT_EQ(out.count, static_cast<int>(c.pieces.size()));
    for (int k = 0; k < out.count; ++k) EXPECT_EQ(out.pieces[k], c.pieces[k]) << "piece " << k;
  }
}

}  // namespace
}  // namespace tolvarin
