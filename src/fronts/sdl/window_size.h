#pragma once
// The window's size from the player's settings, kept between the smallest window
// the frame is drawn in whole and the desktop's usable area: a size of 16384 × 16384
// would take over a gigabyte for the window's pixels.
#include <optional>
#include <string>

namespace tolvarin {

struct WindowSize {
  int width = 0;
  int height = 0;
};

struct BoundedWindowSize {
  WindowSize size;
  // Why the size asked for was changed, as a sentence for the player; empty when it stands.
  std::string note;
};

inline constexpr WindowSize kSmallestWindow{640, 480};

// `usable`: the desktop's area for windows, when the display tells it. A desktop
// smaller than the smallest window bounds the window all the same.
BoundedWindowSize BoundWindowSize(WindowSize asked, std::optional<WindowSize> usable);

}  // namespace tolvarin
