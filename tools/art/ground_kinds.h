#pragma once
// What ground each picture of the tile sheet shows, for the game's shaped look:
// which grounds draw their edges over which, and how many variants a fill has.
// Written beside the tile sheet as grounds.txt (docs/modding.md).
#include <string>

namespace tolvarin::art {

enum class EdgeShape { None, Shore, Deep, Rim, Cliff, Leaves, Snow, Worn };
constexpr int kEdgeShapes = 7;  // the shapes after None, in the column order of edges.bmp

struct GroundKindArt {
  const char* name;
  int rank;
  EdgeShape edge;
  bool fromMiddle;  // the ground spilling over a border is taken from the picture's middle
};

// The kinds, in the order grounds.txt lists them.
const GroundKindArt& GroundKindAt(int kind);

// The kind of the picture of this code in this style (0..4): an index into the
// kinds, or -1 for a picture nothing is drawn over (walls, devices, built edges).
int GroundKindOf(int style, int code);
// How many variants (0..3) of the picture a large fill shows.
int GroundVariantsOf(int style, int code);

std::string GroundKindsText();

}  // namespace tolvarin::art
