/*
 * Looks for known software renderers anywhere in the string, matching case, so surrounding text
 * does not matter.
 */
#include "fronts/sdl/renderer_choice.h"

namespace tolvarin {

bool IsSoftwareGl(std::string_view glRenderer) {
  for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

}  // namespace tolvarin
