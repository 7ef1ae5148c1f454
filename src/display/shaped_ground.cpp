#include "display/shaped_ground.h"

#include <algorithm>
#include <cstring>

#include "display/draw.h"
#include "display/edge_choice.h"
#include "game/game.h"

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

void ComposeCell(const Game& game, const ShapedCell& cell, int style, const EdgePieces& pieces,
                 const Surface& tiles, int variant, uint32_t* out) {
  const GroundLook& g = game.Ground;
  const int row = game.TileStyle * kCell;
  const Surface& own = variant ? g.VariantSheet : tiles;
  const int ownX = static_cast<int>(cell.code) * kCell;
  const int ownY = variant ? kCell * (style * kMaxVariants + variant - 1) : row;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) out[y * kCell + x] = own.at(ownX + x, ownY + y);
  for (int n = 0; n < pieces.count; ++n) {
    const EdgePiece& p = pieces.pieces[n];
    const GroundKind& kind = g.table.kinds[p.kind];
    const int qx = (p.quarter == Quarter::TopRight || p.quarter == Quarter::BottomRight) ? 8 : 0;
    const int qy = (p.quarter == Quarter::BottomLeft || p.quarter == Quarter::BottomRight) ? 8 : 0;
    const int maskX = (static_cast<int>(kind.edge) - 1) * 4 * kCell + static_cast<int>(p.part) * kCell + qx;
    const int maskY = style * kCell + qy;
    const int groundX = static_cast<int>(cell.around[p.from]) * kCell;
    for (int y = qy; y < qy + 8; ++y)
      for (int x = qx; x < qx + 8; ++x) {
        const uint32_t mask = g.EdgeSheet.at(maskX + x - qx, maskY + y - qy);
        if (!mask) continue;
        const int gx = kind.fromMiddle ? 4 + (x & 7) : x, gy = kind.fromMiddle ? 4 + (y & 7) : y;
        uint32_t& px = out[y * kCell + x];
        px = ApplyMask(px, tiles.at(groundX + gx, row + gy), mask);
      }
  }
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
  const EdgePieces pieces = ChooseEdges(g.table.kinds, own, around);

  int variant = 0;
  const int variants = g.table.variants[style][cell.code];
  if (variants > 0 &&
      std::all_of(cell.around.begin(), cell.around.end(), [&](unsigned c) { return c == cell.code; }))
    variant = FillVariant(cell.map, cell.row, cell.col, variants);

  if (pieces.count == 0) {
    const Rect picture =
        variant ? Rect{static_cast<int>(cell.code) * kCell, kCell * (style * kMaxVariants + variant - 1),
                       static_cast<int>(cell.code) * kCell + kCell, kCell * (style * kMaxVariants + variant)}
                : Rect{static_cast<int>(cell.code) * kCell, game.TileStyle * kCell,
                       static_cast<int>(cell.code) * kCell + kCell, game.TileStyle * kCell + kCell};
    CopyOpaque(target, x, y, variant ? g.VariantSheet : tiles, picture);
    return;
  }

  // Only the neighbours that draw over the cell decide its pixels.
  GroundCellKey key{
      0, cell.code | static_cast<uint32_t>(variant) << 7 | static_cast<uint32_t>(game.TileStyle) << 9};
  const int ownRank = g.table.kinds[own].rank;
  for (int k = 0; k < 8; ++k) {
    const GroundKind& n = g.table.kinds[around[k]];
    if (n.edge != EdgeShape::None && n.rank > ownRank)
      key.around |= static_cast<uint64_t>(cell.around[k] + 1) << (8 * k);
  }
  GroundCellCache& cache = g.cache;
  if (const auto hit = cache.index.find(key); hit != cache.index.end()) {
    PutCell(target, x, y, cache.pixels.data() + hit->second);
    return;
  }
  if (cache.index.size() >= GroundCellCache::kMaxCells) cache.clear();
  const uint32_t at = static_cast<uint32_t>(cache.pixels.size());
  cache.pixels.resize(cache.pixels.size() + kCellPixels);
  ComposeCell(game, cell, style, pieces, tiles, variant, cache.pixels.data() + at);
  cache.index.emplace(key, at);
  PutCell(target, x, y, cache.pixels.data() + at);
}

}  // namespace tolvarin
