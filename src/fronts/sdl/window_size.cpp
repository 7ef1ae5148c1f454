/*
 * Clamps each side of the requested size separately, and words a note for the player only when a
 * side had to change.
 */
#include "fronts/sdl/window_size.h"

#include <algorithm>
#include <limits>

namespace tolvarin {
namespace {

std::string Text(WindowSize s) {
  return std::to_string(s.width) + " x " + std::to_string(s.height);
}

}  // namespace

BoundedWindowSize BoundWindowSize(WindowSize asked, std::optional<WindowSize> usable) {
  // With no usable area known, nothing can exceed this limit, so the note never prints it as a
  // desktop size.
  WindowSize most{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  if (usable && usable->width > 0 && usable->height > 0) most = *usable;
  // std::clamp needs its lower bound no greater than its upper: a 600 x 400 desktop makes both 600
  // x 400.
  const WindowSize least{std::min(kSmallestWindow.width, most.width),
                         std::min(kSmallestWindow.height, most.height)};
  BoundedWindowSize out;
  out.size = {std::clamp(asked.width, least.width, most.width),
              std::clamp(asked.height, least.height, most.height)};
  if (out.size.width == asked.width && out.size.height == asked.height) return out;
  // Both can hold: 5000 x 100 on a 1920 x 1080 desktop becomes 1920 x 480.
  const bool tooLarge = asked.width > out.size.width || asked.height > out.size.height;
  const bool tooSmall = asked.width < out.size.width || asked.height < out.size.height;
  const std::string why =
      !tooSmall   ? "is larger than the desktop (" + Text(most) + ")"
      : !tooLarge ? "is smaller than " + Text(kSmallestWindow)
                  : "does not fit between " + Text(kSmallestWindow) + " and the desktop (" + Text(most) + ")";
  out.note = "the window size in the settings (" + Text(asked) + ") " + why + "; the window opens at " +
             Text(out.size);
  return out;
}

}  // namespace tolvarin
