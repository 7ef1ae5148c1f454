#pragma once
// The surfaces of the display: the canvas a frame is drawn on, the three
// pictures, and the visible frame.
#include "platform/surface.h"

namespace tolvarin {

struct Surfaces {
  Surface Canvas;
  Surface TileSheet;
  Surface SpriteSheet;
  Surface ExplosionSheet;
  Surface Primary;  // the visible frame: the banner and prompts draw here
};

}  // namespace tolvarin
