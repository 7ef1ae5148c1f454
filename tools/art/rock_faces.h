#pragma once
// Masses that fill whole stretches of a map: rock faces, packed boulders, pine woods and
// juniper scrub. Each picture wraps round at its borders, so a block of one code joins
// up into one mass instead of a grid of copies.
#include "art/image.h"

namespace tolvarin::art {

// Angular blocks of rock, lit from the top left; highlands rock carries snow on its
// ledges and open-country rock a little moss.
void PaintRockFace(Image& t, int style);
// Rounded boulders packed against each other, dark gaps between.
void PaintPackedBoulders(Image& t, int style);
// Pines of three sizes standing in the snow, their crowns running on into the next cell.
void PaintPineWood(Image& t, int style);
// Low spreading junipers under snow.
void PaintJuniper(Image& t, int style);

}  // namespace tolvarin::art
