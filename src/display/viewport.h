#pragma once
#include "platform/surface.h"

namespace tolvarin {

struct Game;

// Draws one frame of play, or of a scroll transition, onto target.
void DrawViewport(const Game& game, int cols, int rows, int cellWidth, int cellHeight, const Surface& tiles,
                  Surface& target);

}  // namespace tolvarin
