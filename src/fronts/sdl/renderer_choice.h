#pragma once
// OpenGL drawn by the processor (Mesa's llvmpipe and friends, as in virtual
// machines and X servers without a graphics card) costs far more than copying the
// scaled frame to the window ourselves.
#include <string_view>

namespace tolvarin {

// Whether an OpenGL renderer string names a software rasteriser.
bool IsSoftwareGl(std::string_view glRenderer);

}  // namespace tolvarin
