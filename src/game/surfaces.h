#pragma once
// The surfaces of the display: the canvas a frame is drawn on, the three
// pictures, and the visible frame.
#include "game/ground_look.h"
#include "platform/surface.h"

namespace tolvarin {

struct Surfaces {
  Surface Canvas;
  Surface TileSheet;
  Surface SpriteSheet;
  Surface ExplosionSheet;
  Surface Primary;    // the visible frame: the banner and prompts draw here
  GroundLook Ground;  // the shaped look's kinds, edges and variants
};

}  // namespace tolvarin
