/*
 * Draws the map view onto a canvas: the grid of cells with a ring one cell wide around it, then
 * the moving things on top. DrawViewport takes the shift of a running transition, and ChooseCell
 * turns each canvas position into a cell of the old or the new map. Each cell is drawn plain or
 * shaped, and the sprites follow, later ones covering earlier ones. The game state is only read;
 * target is the one thing written, and it stays untouched when the video port wants no pixels.
 */
#include "display/viewport.h"

#include <algorithm>
#include <cmath>

#include "display/draw.h"
#include "display/shaped_ground.h"
#include "display/step_slide.h"
#include "game/game.h"
#include "platform/ports.h"
#include "rules/sim/explosions.h"

namespace tolvarin {
namespace {

constexpr int kTileColumns = 128;  // the tile sheet has no picture beyond code 127
constexpr int kExplosionSize = 48;
constexpr int kWaveColumn = 384;

// Positions hold whole cell numbers.
int Whole(float v) {
  // Rounds to the nearest whole number, where a bare cast would cut 2.99 down to 2.
  return static_cast<int>(std::nearbyint(v));
}

struct Cell {
  int map, row, col;
};

// Which map cell canvas position (i, j) shows: beside the old map lies the new one
// during a transition. Look-ups are clamped so a transition that does not start at
// the crossed edge still reads only cells of the world.
Cell ChooseCell(const Game& game, int i, int j) {
  // The order is map, row, column, so j comes before i.
  Cell c{game.CurMap, j, i};
  switch (game.State) {
    // Positions count in the new map's own cells, and the old map lies beyond the crossed edge.
    // Scrolling left, i = 0 is the new map's column 0 and i = -1 the old map's last column, kCols
    // - 1.
    case DisplayState::ScrollLeft:
      if (i < 0) {
        c.col = i + kCols;
      } else {
        c.map = game.NextMap;
      }
      break;
    case DisplayState::ScrollRight:
      if (i < kCols) {
        c.map = game.NextMap;
      } else {
        c.col = i - kCols;
      }
      break;
    case DisplayState::ScrollUp:
      if (j < 0) {
        c.row = j + kRows;
      } else {
        c.map = game.NextMap;
      }
      break;
    case DisplayState::ScrollDown:
      if (j < kRows) {
        c.map = game.NextMap;
      } else {
        c.row = j - kRows;
      }
      break;
    default:
      break;
  }
  // This also serves the ring in ordinary play: with the view at column 0, i = -1 repeats column
  // 0.
  c.map = std::clamp(c.map, 0, kMapCount - 1);
  c.col = std::clamp(c.col, 0, kCols - 1);
  c.row = std::clamp(c.row, 0, kRows - 1);
  return c;
}

// How many cells the window still lies off the new map's view, towards the old map. Scrolling
// left, a ScrollCount of 8 gives sx = -3; at 5 or less the shift is 0.
void TransitionShift(const Game& game, int& sx, int& sy) {
  sx = sy = 0;
  switch (game.State) {
    case DisplayState::ScrollLeft:
      sx = std::min(5 - game.ScrollCount, 0);
      break;
    case DisplayState::ScrollUp:
      sy = std::min(5 - game.ScrollCount, 0);
      break;
    case DisplayState::ScrollRight:
      sx = std::max(game.ScrollCount - 5, 0);
      break;
    case DisplayState::ScrollDown:
      sy = std::max(game.ScrollCount - 5, 0);
      break;
    default:
      break;
  }
}

void DrawCell(const Game& game, const Cell& c, int cw, int ch, const Surface& tiles, Surface& target, int x,
              int y) {
  const unsigned code = game.Tiles.first(c.map, c.row, c.col);
  // Code 0 alone does not mean empty: a cell that holds something with code 0 still gets picture
  // 0.
  const bool blank = code >= kTileColumns || (code == 0 && game.Tiles.isEmpty(c.map, c.row, c.col));
  const Rect picture{static_cast<int>(code) * cw, game.TileStyle * ch, static_cast<int>(code) * cw + cw,
                     game.TileStyle * ch + ch};
  // The copy also fails when the sheet has no row for this TileStyle, and the cell then turns
  // black below.
  if (!blank && CopyOpaque(target, x, y, tiles, picture)) return;
  // No picture for this cell: black rather than whatever the canvas held before.
  if (x < 0 || y < 0 || x + cw > target.width || y + ch > target.height) return;
  for (int r = 0; r < ch; ++r) std::fill_n(&target.at(x, y + r), cw, kBlack);
}

// The shaped look draws a cell knowing its neighbours on the canvas, which during a
// transition may lie in the other map.
void DrawShaped(const Game& game, int i, int j, const Surface& tiles, Surface& target, int x, int y) {
  // Column and row steps in the order of the Around enum, clockwise from above; DrawShapedCell
  // indexes the neighbours by it.
  static constexpr int kStep[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  const Cell c = ChooseCell(game, i, j);
  // An empty cell becomes code 128, which the shaped look takes as having no picture.
  auto code = [&](const Cell& at) -> unsigned {
    const unsigned first = game.Tiles.first(at.map, at.row, at.col);
    return first == 0 && game.Tiles.isEmpty(at.map, at.row, at.col) ? kTileColumns : first;
  };
  ShapedCell cell{c.map, c.row, c.col, code(c), false, {}};
  cell.blank = cell.code >= kTileColumns;
  for (int k = 0; k < 8; ++k) cell.around[k] = code(ChooseCell(game, i + kStep[k][0], j + kStep[k][1]));
  DrawShapedCell(game, cell, tiles, target, x, y);
}

void DrawPlayer(const Game& game, int sx, int sy, int cw, int ch, Surface& target) {
  int ox = 0, oy = 0;
  if (game.Moving) StepSlideOffset(game, ox, oy);
  const int f = static_cast<int>(game.Facing);
  // Subtracting the shift keeps the player on the same cell as the grid, and the + 1 skips the
  // ring. With X = 12, ViewX = 10 and no shift, the picture starts three cells in.
  CopyKeyed(target, cw * (Whole(game.Player.X) - sx - game.ViewX + 1) + ox,
            ch * (Whole(game.Player.Y) - sy - game.ViewY + 1) + oy, game.SpriteSheet,
            Rect{16 * f, 0, 16 * f + 16, 16});
}

void DrawMovers(const Game& game, int cw, int ch, const Surface& tiles, Surface& target) {
  const int vx = game.ViewX, vy = game.ViewY;
  const int style = game.TileStyle * ch;
  const Rect ride{1 * cw, style, 2 * cw, style + ch};
  const Rect hazard{2 * cw, style, 3 * cw, style + ch};
  for (const TilePos& r : {game.RideA, game.RideB})
    CopyOpaque(target, cw * (Whole(r.X) - vx + 1), ch * (Whole(r.Y) - vy + 1), tiles, ride);
  // Nothing tests for the view's bounds: a copy that does not fit wholly on the canvas draws
  // nothing.
  for (const TilePos& h : game.Hazards)
    CopyOpaque(target, cw * (Whole(h.X) - vx + 1), ch * (Whole(h.Y) - vy + 1), tiles, hazard);
  for (const Creature& k : game.Creatures) {
    const int map = Whole(k.Map);
    if (map == game.CurMap && k.Alive) {
      CopyKeyed(target, cw * (Whole(k.X) - vx + 1), ch * (Whole(k.Y) - vy + 1), game.SpriteSheet,
                Rect{16 * static_cast<int>(k.Dir), 16, 16 * static_cast<int>(k.Dir) + 16, 32});
    } else if (map > game.CurMap) {
      // Stopping here relies on that order; creatures of earlier maps and dead ones are just
      // passed over.
      break;  // the table is sorted by map
    }
  }
}

// The live explosions at their present pictures (the rules advance them).
void DrawExplosions(const Game& game, int cw, int ch, Surface& target) {
  for (const Explosion& e : game.Explosions) {
    if (!(e.Frame > 0)) continue;
    // Frame 1 gives picture 0 and 2.5 gives picture 1; a Frame below 1 gives -1 and is not drawn.
    const int p = static_cast<int>(std::floor(e.Frame - 1));
    if (p >= 0 && p < kExplosionPictures)
      CopyKeyed(target, cw * (Whole(e.X) - game.ViewX), ch * (Whole(e.Y) - game.ViewY), game.ExplosionSheet,
                Rect{kExplosionSize * p, 0, kExplosionSize * p + kExplosionSize, kExplosionSize});
  }
}

void DrawWaves(const Game& game, int cw, int ch, Surface& target) {
  for (const Wave& w : game.Waves) {
    // Waves of other maps are skipped one by one, as no order by map is relied on here.
    if (Whole(w.Map) != game.CurMap || !w.Active) continue;
    CopyKeyed(target, cw * (Whole(w.X) - game.ViewX + 1), ch * (Whole(w.Y) - game.ViewY + 1),
              game.ExplosionSheet,
              Rect{kWaveColumn, 16 * static_cast<int>(w.Kind), kWaveColumn + 16,
                   16 * static_cast<int>(w.Kind) + 16});
  }
}

}  // namespace

void DrawViewport(const Game& game, int cols, int rows, int cellWidth, int cellHeight, const Surface& tiles,
                  Surface& target) {
  const bool draw = game.video().wantsPixels();
  if (draw) {
    int sx = 0, sy = 0;
    TransitionShift(game, sx, sy);
    // One cell before the view, so the loops cover cols + 2 by rows + 2 cells and a sliding step
    // has drawn cells to uncover.
    const int firstI = sx + game.ViewX - 1, firstJ = sy + game.ViewY - 1;
    // Row by row: the grid and the canvas are both stored that way.
    const bool shaped = game.Ground.look == Look::Shaped && !game.Ground.table.empty();
    for (int j = firstJ; j <= firstJ + rows + 1; ++j)
      for (int i = firstI; i <= firstI + cols + 1; ++i)
        if (shaped)
          DrawShaped(game, i, j, tiles, target, cellWidth * (i - firstI), cellHeight * (j - firstJ));
        else
          DrawCell(game, ChooseCell(game, i, j), cellWidth, cellHeight, tiles, target,
                   cellWidth * (i - firstI), cellHeight * (j - firstJ));
    // DrawMovers does not know the transition's shift, so it runs only in plain play, where sx and
    // sy are 0.
    if (game.State == DisplayState::Play) DrawMovers(game, cellWidth, cellHeight, tiles, target);
    DrawPlayer(game, sx, sy, cellWidth, cellHeight, target);
    DrawExplosions(game, cellWidth, cellHeight, target);
    DrawWaves(game, cellWidth, cellHeight, target);
  }
}

}  // namespace tolvarin
