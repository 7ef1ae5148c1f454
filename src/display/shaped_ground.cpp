#include "display/shaped_ground.h"

#include <algorithm>
#include <cstring>

#include "display/draw.h"
#include "display/edge_choice.h"
#include "game/game.h"
#include "rules/world/tile_roles.h"

namespace tolvarin {
namespace {

constexpr int kCell = 16;
constexpr int kCellPixels = kCell * kCell;

// t 0..256: 0 gives a, 256 gives b. Red and blue are mixed in one go, green apart.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t t) {
  const uint32_t u = 256 - t;
  const uint32_t rb = (((a & 0xFF00FF) * u + (b & 0xFF00FF) * t) >> 8) & 0xFF00FF;
  const uint32_t g = (((a & 0x00FF00) * u + (b & 0x00FF00) * t) >> 8) & 0x00FF00;
  return rb | g;
}

// An edge mask's pixel: red how much of the higher ground covers the cell's own,
// green how much lighter (foam, a lit rim), blue how much darker (a shadow).
uint32_t ApplyMask(uint32_t own, uint32_t ground, uint32_t mask) {
  const uint32_t cover = (mask >> 16) & 0xFF, light = (mask >> 8) & 0xFF, shadow = mask & 0xFF;
  uint32_t c = cover ? Blend(own, ground, cover == 255 ? 256 : cover) : own;
  if (light) c = Blend(c, 0xFFFFFF, light / 2);
  if (shadow) c = Blend(c, 0x000000, shadow / 2);
  return c;
}

// Which codes act by themselves and which rules' classes they fall in, looked up once.
struct CodeClasses {
  std::array<uint32_t, kGroundCodes + 1> rule{};  // the last: a cell with no picture
  std::array<bool, kGroundCodes + 1> role{}, blocks{};
  CodeClasses() {
    for (unsigned c = 0; c < kGroundCodes; ++c) {
      rule[c] = RuleClass(c);
      role[c] = HasRole(c);
      blocks[c] = Blocks(c);
    }
    rule[kGroundCodes] = ~0u;
  }
  unsigned at(unsigned code) const { return code < kGroundCodes ? code : kGroundCodes; }
};

const CodeClasses& Classes() {
  static const CodeClasses classes;
  return classes;
}

EdgeRows RowsOf(Meeting m, bool inner) {
  switch (m) {
    case Meeting::Seam:
      return inner ? EdgeRows::SeamInner : EdgeRows::SeamOuter;
    case Meeting::WideSeam:
      return inner ? EdgeRows::WideInner : EdgeRows::WideOuter;
    case Meeting::Edge:
      break;
  }
  return EdgeRows::Edges;
}

// Draws one ground's pieces over the cell: `rows` picks the set of masks, and the
// other ground's pixels come from the neighbour each piece names.
void DrawPieces(const Game& game, const ShapedCell& cell, int style, const EdgePieces& pieces, bool inner,
                int reach, const Surface& tiles, uint32_t* out) {
  const GroundLook& g = game.Ground;
  const int row = game.TileStyle * kCell;
  for (int n = 0; n < pieces.count; ++n) {
    const EdgePiece& p = pieces.pieces[n];
    const GroundKind& kind = g.table.kinds[p.kind];
    // An inner piece draws the cell's own ground's seam, its pixels from the lower neighbour.
    const GroundKind& shape = inner ? g.table.kinds[g.table.kindOf[style][cell.code]] : kind;
    const EdgeRows rows = RowsOf(p.meeting, inner);
    const int qx = (p.quarter == Quarter::TopRight || p.quarter == Quarter::BottomRight) ? 8 : 0;
    const int qy = (p.quarter == Quarter::BottomLeft || p.quarter == Quarter::BottomRight) ? 8 : 0;
    const int maskX = (static_cast<int>(shape.edge) - 1) * 4 * kCell + static_cast<int>(p.part) * kCell;
    const int maskY = (static_cast<int>(rows) * kGroundStyles + style) * kCell;
    const int groundX = static_cast<int>(cell.around[p.from]) * kCell;
    for (int y = qy; y < qy + 8; ++y)
      for (int x = qx; x < qx + 8; ++x) {
        // The middle of the cell keeps its own ground, whatever the masks say.
        if (std::min({x, y, kCell - 1 - x, kCell - 1 - y}) >= reach) continue;
        const uint32_t mask = g.EdgeSheet.at(maskX + x, maskY + y);
        if (!mask) continue;
        const int gx = kind.fromMiddle ? 4 + (x & 7) : x, gy = kind.fromMiddle ? 4 + (y & 7) : y;
        uint32_t& px = out[y * kCell + x];
        px = ApplyMask(px, tiles.at(groundX + gx, row + gy), mask);
      }
  }
}

// The picture a cell shows before any edge is drawn over it: its top-left corner in a sheet.
struct Picture {
  const Surface* sheet;
  int x, y;
};

void ComposeCell(const Game& game, const ShapedCell& cell, int style, const EdgePieces& over,
                 const EdgePieces& seams, bool plain, const Surface& tiles, const Picture& own,
                 uint32_t* out) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) out[y * kCell + x] = own.sheet->at(own.x + x, own.y + y);
  // The lower grounds reaching in first, the higher ones lying over the border on top.
  const int reach = plain ? kSeamReach : kEdgeReach;
  DrawPieces(game, cell, style, seams, true, reach, tiles, out);
  DrawPieces(game, cell, style, over, false, reach, tiles, out);
}

void PutCell(Surface& target, int x, int y, const uint32_t* pixels) {
  for (int r = 0; r < kCell; ++r)
    std::memcpy(&target.at(x, y + r), pixels + r * kCell, kCell * sizeof(uint32_t));
}

}  // namespace

int FillVariant(int map, int row, int col, int variants) {
  if (variants <= 0) return 0;
  uint64_t h =
      (static_cast<uint64_t>(map) * 90 + static_cast<uint64_t>(row)) * 120 + static_cast<uint64_t>(col);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  h ^= h >> 31;
  return static_cast<int>(h % static_cast<uint64_t>(variants + 1));
}

bool InsideWood(const GroundTable& table, int style, unsigned code, const std::array<unsigned, 8>& around) {
  const CodeClasses& classes = Classes();
  const uint8_t own = code < kGroundCodes ? table.kindOf[style][code] : 0;
  return std::all_of(around.begin(), around.end(), [&](unsigned c) {
    return c < kGroundCodes &&
           (table.kindOf[style][c] == own || (table.thing[style][c] && classes.blocks[c]));
  });
}

CanopyPlace CanopyPiece(int map, int row, int col) {
  constexpr int kPieces = kCanopySize / kCell;
  const int dx = FillVariant(map, 0, 0, kPieces - 1), dy = FillVariant(map, 1, 0, kPieces - 1);
  return {(col + dx) % kPieces * kCell, (row + dy) % kPieces * kCell};
}

void DrawShapedCell(const Game& game, const ShapedCell& cell, const Surface& tiles, Surface& target, int x,
                    int y) {
  if (x < 0 || y < 0 || x + kCell > target.width || y + kCell > target.height) return;
  if (cell.blank) {
    for (int r = 0; r < kCell; ++r) std::fill_n(&target.at(x, y + r), kCell, kBlack);
    return;
  }
  const GroundLook& g = game.Ground;
  const int style = game.TileStyle % kGroundStyles;
  const auto& kindOf = g.table.kindOf[style];
  auto kindAt = [&](unsigned code) -> uint8_t { return code < kGroundCodes ? kindOf[code] : 0; };
  const uint8_t own = kindAt(cell.code);
  std::array<uint8_t, 8> around{};
  for (int k = 0; k < 8; ++k) around[k] = kindAt(cell.around[k]);
  // A cell that acts by itself or shows a thing must stay plain to see: it meets
  // every neighbour, and a plain neighbour meets it, in a thin seam. Grounds the
  // rules tell apart, and two grounds that both stand in the way (rock and a
  // wood), meet in a wide seam; grounds one walks on fray into each other's edge.
  const CodeClasses& classes = Classes();
  auto mustShow = [&](unsigned code) {
    return code < kGroundCodes && (classes.role[code] || g.table.thing[style][code]);
  };
  // A cell with none of its own ground on both sides across it (a lone tree, a
  // strip one cell wide) would lose its shape to wide seams: it keeps the thin one.
  const bool lone =
      (around[kNorth] != own && around[kSouth] != own) || (around[kEast] != own && around[kWest] != own);
  const bool plain = mustShow(cell.code) || lone;
  const unsigned self = classes.at(cell.code);
  std::array<Meeting, 8> meetings{};
  for (int k = 0; k < 8; ++k) {
    const unsigned n = classes.at(cell.around[k]);
    const bool apart =
        classes.rule[n] != classes.rule[self] || (classes.blocks[n] && classes.blocks[self] && n != self);
    meetings[k] = plain || mustShow(cell.around[k]) ? Meeting::Seam
                  : apart                           ? Meeting::WideSeam
                                                    : Meeting::Edge;
  }

  // Inside a fill: a variant, or inside a wood a piece of its canopy (numbered after the
  // variants). A wood is one mass whatever grows in it: trees beside bushes are inside, and
  // so are those round a boulder among them; the trees along its edge, by the ground one
  // walks on, stand on it in their own pictures.
  int variant = 0;
  Picture picture{&tiles, static_cast<int>(cell.code) * kCell, game.TileStyle * kCell};
  const int canopy = g.canopies ? g.table.canopy[style][cell.code] : 0;
  if (canopy > 0 && !classes.role[cell.code] && InsideWood(g.table, style, cell.code, cell.around)) {
    const CanopyPlace at = CanopyPiece(cell.map, cell.row, cell.col);
    picture = {&g.VariantSheet, (canopy - 1) * kCanopySize + at.x, kCanopyTop + at.y};
    variant = 1 + kMaxVariants + at.y / kCell * (kCanopySize / kCell) + at.x / kCell;
  } else if (const int variants = g.table.variants[style][cell.code];
             variants > 0 && !classes.role[cell.code] &&
             std::all_of(cell.around.begin(), cell.around.end(),
                         [&](unsigned c) { return c == cell.code; })) {
    variant = FillVariant(cell.map, cell.row, cell.col, variants);
    if (variant) picture = {&g.VariantSheet, picture.x, kCell * (style * kMaxVariants + variant - 1)};
  }

  // Only the neighbours that draw over or into the cell decide its pixels: they
  // are exactly those the chosen pieces take their ground from.
  GroundCellKey key{0, cell.code | static_cast<uint32_t>(variant) << 7 |
                           static_cast<uint32_t>(game.TileStyle) << 13 | static_cast<uint32_t>(plain) << 17};
  for (int k = 0; k < 8; ++k)
    if (DrawsOver(g.table.kinds, own, around[k]) || ReachesInto(g.table.kinds, own, around[k], meetings[k]))
      key.around |= static_cast<uint64_t>(cell.around[k] + 1) << (8 * k);
  // No neighbour draws over or into the cell: its picture as it is.
  if (key.around == 0) {
    CopyOpaque(target, x, y, *picture.sheet,
               Rect{picture.x, picture.y, picture.x + kCell, picture.y + kCell});
    return;
  }

  GroundCellCache& cache = g.cache;
  if (const auto hit = cache.index.find(key); hit != cache.index.end()) {
    PutCell(target, x, y, cache.pixels.data() + hit->second);
    return;
  }
  if (cache.index.size() >= GroundCellCache::kMaxCells) cache.clear();
  const uint32_t at = static_cast<uint32_t>(cache.pixels.size());
  cache.pixels.resize(cache.pixels.size() + kCellPixels);
  const EdgePieces over = ChooseEdges(g.table.kinds, own, around, meetings);
  const EdgePieces inner = ChooseSeams(g.table.kinds, own, around, meetings);
  ComposeCell(game, cell, style, over, inner, plain, tiles, picture, cache.pixels.data() + at);
  cache.index.emplace(key, at);
  PutCell(target, x, y, cache.pixels.data() + at);
}

}  // namespace tolvarin
