#pragma once
// Pictures for the decoration cells of Coineque di Pyreth Swamp, in the open-country
// style only, so the other open-country areas keep their looks.
#include "art/image.h"

namespace tolvarin::art {

constexpr int kSwampReeds = 21;
constexpr int kSwampMud = 22;
constexpr int kSwampShore = 26;
constexpr int kSwampWisp = '$';

// Paints the picture and returns true when the code and style are the swamp's.
bool PaintSwampTile(Image& t, int code, int style);

}  // namespace tolvarin::art
