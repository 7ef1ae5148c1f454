#pragma once
// Putting frames on screen: the composed canvas, the banner, a map event's strip.
// Each lets the window's events run or holds the game where the game does.
#include "platform/surface.h"
#include "shell/frames.h"

namespace tolvarin {

struct Game;

// Presents one frame, tinted, and waits for its turn on screen.
Frames PresentFrame(Game& game, const Surface& frame);
// Presents the canvas, with the step slide's offsets, after letting the window's
// events run (and waiting while the display is away).
Frames blt(Game& game);
// The window's repaint handler.
Frames Paint(Game& game);
// In the Banner state: the banner over the last frame for a second, then play.
Frames ShowBanner(Game& game);
// The strip of the map event that the last step ran, with its messages, if any.
Frames ShowEventStrip(Game& game);

}  // namespace tolvarin
