/*
 * Copies rectangles of pixels between surfaces and draws boxes and text on them. Copies go through
 * CopyFits first and are all or nothing, whereas boxes are clipped to the surface and drawn as far
 * as they show. Pixels lie row after row in one array, so the row loops work with plain pointers
 * once the bounds are settled.
 */
#include "display/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/game.h"
#include "platform/media/text_renderer.h"

namespace tolvarin {
namespace {

constexpr int kTileWidth = 16;  // the width of every tile and sprite picture

// Makes no bounds check: the copies call it only after CopyFits has accepted the rectangle. The
// row is widened before multiplying so that the offset is not computed in int.
const uint32_t* PixelAt(const Surface& s, int x, int y) {
  return s.pixels.data() + static_cast<std::size_t>(y) * s.width + x;
}

}  // namespace

// Empty and inverted rectangles do not fit either. A copy 16 wide to x = 790 on a surface 800 wide
// would end at 806 and is refused whole, not cut.
bool CopyFits(const Surface& dst, int x, int y, const Surface& src, const Rect& from) {
  const int w = from.right - from.left;
  const int h = from.bottom - from.top;
  if (w <= 0 || h <= 0) return false;
  if (from.left < 0 || from.top < 0 || from.right > src.width || from.bottom > src.height) return false;
  return x >= 0 && y >= 0 && x + w <= dst.width && y + h <= dst.height;
}

bool CopyOpaque(Surface& dst, int x, int y, const Surface& src, const Rect& from) {
  if (!CopyFits(dst, x, y, src, from)) return false;
  const int w = from.right - from.left;
  const std::size_t rowBytes = static_cast<std::size_t>(w) * sizeof(uint32_t);
  if (&dst == &src) {  // a surface copied onto itself may overlap
    for (int r = from.top; r < from.bottom; ++r)
      std::memmove(&dst.at(x, y + r - from.top), PixelAt(src, from.left, r), rowBytes);
  } else if (w == kTileWidth) {
    // A tile: the fixed row length lets the copy be a few moves instead of a call per row.
    for (int r = from.top; r < from.bottom; ++r)
      std::memcpy(&dst.at(x, y + r - from.top), PixelAt(src, from.left, r), kTileWidth * sizeof(uint32_t));
  } else {
    for (int r = from.top; r < from.bottom; ++r)
      std::memcpy(&dst.at(x, y + r - from.top), PixelAt(src, from.left, r), rowBytes);
  }
  return true;
}

bool CopyKeyed(Surface& dst, int x, int y, const Surface& src, const Rect& from) {
  if (!CopyFits(dst, x, y, src, from)) return false;
  const int w = from.right - from.left;
  for (int r = from.top; r < from.bottom; ++r) {
    const uint32_t* in = PixelAt(src, from.left, r);
    uint32_t* out = &dst.at(x, y + r - from.top);
    // The whole 32-bit value is compared with the key, and skipped pixels keep what dst already
    // shows.
    for (int c = 0; c < w; ++c)
      if (in[c] != 0) out[c] = in[c];
  }
  return true;
}

namespace {

// How far row y of the box is cut in at each side by the rounded corners.
int CornerInset(int y, int y1, int y2, double a, double b) {
  if (a <= 0 || b <= 0) return 0;
  // Measured from the middle of the pixel row, which makes the top and bottom corners mirror each
  // other.
  const double centre = y + 0.5;
  const double fromEdge = std::min(centre - y1, y2 - centre);
  if (fromEdge >= b) return 0;
  // t falls from nearly 1 at the box's edge to 0 where the curve ends, and the ellipse equation
  // turns it into an inset. With a = b = 8 the first three rows have t = 0.9375, 0.8125 and
  // 0.6875, giving insets of 5, 3 and 2.
  const double t = (b - fromEdge) / b;
  return static_cast<int>(std::lround(a * (1.0 - std::sqrt(std::max(0.0, 1.0 - t * t)))));
}

}  // namespace

void DrawRoundedBox(Surface& s, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                    uint32_t fill, uint32_t fore) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 <= 0 || y2 - y1 <= 0) return;
  // A corner is limited to the size of the box and then halved, so the curves of opposite sides
  // can meet but not cross.
  const double a = std::min(cornerWidth, x2 - x1) / 2.0;
  const double b = std::min(cornerHeight, y2 - y1) / 2.0;
  // Only the loop is clipped. The insets still use the full y1 and y2, so a box partly off the
  // surface keeps its shape.
  const int firstRow = std::max(y1, 0), lastRow = std::min(y2, s.height);  // lastRow exclusive
  for (int y = firstRow; y < lastRow; ++y) {
    const int inset = CornerInset(y, y1, y2, a, b);
    const int left = x1 + inset, right = x2 - inset;  // right exclusive
    // A neighbouring row's span: pixels of this row outside it belong to the outline.
    const int above = y > y1 ? CornerInset(y - 1, y1, y2, a, b) : -1;
    const int below = y + 1 < y2 ? CornerInset(y + 1, y1, y2, a, b) : -1;
    // An inset of -1 stands for a neighbour outside the box, so the first and last rows are drawn
    // entirely as outline.
    const bool edgeRow = above < 0 || below < 0;
    // Taking the largest of the three insets keeps the outline closed where the curve is flat.
    // With insets 5, 3 and 2, the second row has its outline at x1 + 3 and x1 + 4 and its fill
    // from x1 + 5.
    const int innerInset = std::max({inset, above, below});
    // left and right stay unclipped for the outline test below; otherwise a box cut off by the
    // surface would get a false edge along the border.
    const int from = std::max(left, 0), to = std::min(right, s.width);
    uint32_t* row = s.pixels.data() + static_cast<std::size_t>(y) * s.width;
    for (int x = from; x < to; ++x) {
      const bool outline =
          edgeRow || x == left || x == right - 1 || x < x1 + innerInset || x >= x2 - innerInset;
      row[x] = outline ? fore : fill;
    }
  }
}

// Corners of size 0 give every row an inset of 0, which leaves a plain rectangle with a one-pixel
// outline.
void DrawBox(Surface& s, int x1, int y1, int x2, int y2, uint32_t fill, uint32_t fore) {
  DrawRoundedBox(s, x1, y1, x2, y2, 0, 0, fill, fore);
}

void DrawText(Surface& s, int x, int y, std::string_view latin1, uint32_t fore) {
  DrawLatin1Text(s, x, y, latin1, fore);
}

}  // namespace tolvarin
