#pragma once
// grounds.txt: the ground kind of every picture of the tile sheet, for the shaped
// look (docs/modding.md describes the lines).
#include <string>

#include "game/ground_look.h"

namespace tolvarin {

// The table of the file's text; a line that cannot be read throws DataError
// naming the file and the line. Codes the file does not name stay kind 0, "fixed".
GroundTable ParseGroundKinds(const std::string& text, const std::string& fileName);

}  // namespace tolvarin
