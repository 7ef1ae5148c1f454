#pragma once
// The game's music, one description per piece.
#include <vector>

#include "audio/piece.h"

namespace tolvarin::audio {

// The area pieces and the finishing fanfare, in the order of the area table.
const std::vector<PieceDesc>& GamePieces();

}  // namespace tolvarin::audio
