#pragma once
// Software drawing on surfaces: fast copies (opaque or colour-keyed), boxes and text.
#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace tolvarin {

struct Game;

// The game writes colours with blue in the high byte (0xBBGGRR: 0xFF0000 is blue,
// 0x00FFFF yellow); surfaces hold 0x00RRGGBB.
constexpr uint32_t FromBlueHigh(uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

inline constexpr uint32_t kBlack = FromBlueHigh(0x000000);
inline constexpr uint32_t kWhite = FromBlueHigh(0xFFFFFF);
inline constexpr uint32_t kYellow = FromBlueHigh(0x00FFFF);
inline constexpr uint32_t kBlue = FromBlueHigh(0xFF0000);

// A source rectangle: from (left, top) inclusive to (right, bottom) exclusive.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Copies src's rectangle to (x, y) on dst. A copy whose rectangles do not lie wholly
// inside both surfaces draws nothing and returns false.
bool CopyOpaque(Surface& dst, int x, int y, const Surface& src, const Rect& from);
// The same, skipping source pixels equal to the colour key, black (0).
bool CopyKeyed(Surface& dst, int x, int y, const Surface& src, const Rect& from);

// Whether a copy of this rectangle to (x, y) would draw; the copies above test the same.
bool CopyFits(const Surface& dst, int x, int y, const Surface& src, const Rect& from);

// The box from (x1, y1) to (x2, y2), right and bottom exclusive: filled with fill,
// outlined one pixel wide in fore; clipped to the surface.
void DrawBox(Surface& s, int x1, int y1, int x2, int y2, uint32_t fill, uint32_t fore);
// The same with rounded corners: each corner a quarter ellipse cornerWidth wide and
// cornerHeight high.
void DrawRoundedBox(Surface& s, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                    uint32_t fill, uint32_t fore);
// Latin-1 text in fore with its top-left corner at (x, y), transparent background.
void DrawText(Surface& s, int x, int y, std::string_view latin1, uint32_t fore);

}  // namespace tolvarin
