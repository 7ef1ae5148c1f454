#pragma once
// The shaped look's data: what ground each picture of the tile sheet shows, the
// edge masks and fill variants drawn over and instead of the pictures, and the
// cells already drawn that way. The classic look uses none of it.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/surface.h"

namespace tolvarin {

enum class Look { Classic, Shaped };

// The edge shapes a ground draws over a lower neighbour's border, in the column
// order of edges.bmp.
enum class EdgeShape : uint8_t { None, Shore, Deep, Rim, Cliff, Leaves, Snow, Worn };
inline constexpr int kEdgeShapeCount = 7;  // the shapes after None

inline constexpr int kGroundStyles = 5;
inline constexpr int kGroundCodes = 128;
inline constexpr int kMaxVariants = 3;  // beside the tile sheet's own picture
// Below the variants, variants.bmp holds canopies side by side: wrapping pictures of
// a wood, larger than a cell, whose pieces a large fill of trees shows.
inline constexpr int kCanopyTop = 16 * kGroundStyles * kMaxVariants;
inline constexpr int kCanopySize = 96;
inline constexpr int kMaxCanopies = 2048 / kCanopySize;
// edges.bmp holds five sets of rows: edges, and the outer and inner halves of thin
// and of wide seams.
enum class EdgeRows : uint8_t { Edges, SeamOuter, SeamInner, WideOuter, WideInner };
inline constexpr int kEdgeRowSets = 5;
// How far another ground may reach into a cell that acts by itself or shows a
// thing (a thin seam), and into any other cell (an edge or a wide seam): the
// middle of every cell shows its own ground.
inline constexpr int kSeamReach = 3;
inline constexpr int kEdgeReach = 5;

struct GroundKind {
  std::string name;
  int rank = 0;  // a ground draws its edge over neighbours of a lower rank
  EdgeShape edge = EdgeShape::None;
  // Where the ground spilling over a border takes its pixels from in the
  // neighbour's picture: the same place (a ground that fills its picture) or its
  // middle (a tree or a boulder standing on the floor).
  bool fromMiddle = false;
};

struct GroundTable {
  std::vector<GroundKind> kinds;  // kind 0 is "fixed": never drawn over, draws no edge
  std::array<std::array<uint8_t, kGroundCodes>, kGroundStyles> kindOf{};
  std::array<std::array<uint8_t, kGroundCodes>, kGroundStyles> variants{};
  std::array<std::array<bool, kGroundCodes>, kGroundStyles> listed{};  // named by a line of the file
  // The picture is a thing standing on the ground (a boulder, a door, a cart):
  // other grounds reach only its rim, as with a cell that acts by itself.
  std::array<std::array<bool, kGroundCodes>, kGroundStyles> thing{};
  // 1 + which canopy of variants.bmp a large fill of the picture shows; 0 none.
  std::array<std::array<uint8_t, kGroundCodes>, kGroundStyles> canopy{};
  bool empty() const { return kinds.empty(); }
};

// Drawn cells of the shaped look, keyed by everything their pixels depend on. A
// key is made afresh for every cell of every frame, so a cell that changes draws
// itself and its neighbours anew in the same frame without being told.
struct GroundCellKey {
  uint64_t around = 0;  // the codes of the neighbours drawn over it or into it, 8 bits each
  uint32_t self = 0;    // its code, variant, style and whether it is set apart
  bool operator==(const GroundCellKey&) const = default;
};
struct GroundCellKeyHash {
  std::size_t operator()(const GroundCellKey& k) const {
    uint64_t h = k.around * 0x9E3779B97F4A7C15ull ^ (k.self + 0x632BE59BD9B4E019ull);
    h ^= h >> 31;
    return static_cast<std::size_t>(h * 0xBF58476D1CE4E5B9ull);
  }
};
struct GroundCellCache {
  static constexpr std::size_t kMaxCells = 16384;                        // 16 MB of drawn cells at most
  std::unordered_map<GroundCellKey, uint32_t, GroundCellKeyHash> index;  // into pixels, per 256
  std::vector<uint32_t> pixels;
  void clear() {
    index.clear();
    pixels.clear();
  }
};

struct GroundLook {
  Look look = Look::Classic;
  GroundTable table;
  Surface EdgeSheet;      // edges.bmp
  Surface VariantSheet;   // variants.bmp
  bool canopies = false;  // it holds the canopies (an older one holds the variants alone)
  mutable GroundCellCache cache;
};

}  // namespace tolvarin
