#pragma once
// What a thrown wave does to the cell it stands on and to the creatures there.
#include "game/game.h"

namespace tolvarin {

// The freeze beam in flight: water freezes, "Z" hardens to "`", fire becomes water,
// any other unprotected cell becomes "Z".
void FreezeCell(Game& game, const Wave& wave);

// A napalm wave that has stopped falls back to the cell it came from and, unless
// that cell is fireproof, sets it alight with a bang.
void NapalmBurst(Game& game, Wave& wave);

// The hiss of a fire put out by the extinguisher.
void PlayHiss(Game& game, const Wave& wave);

// Creatures of the current map on the wave's cell are destroyed by every wave but
// the extinguisher's; the kind of wave they threw decides what they leave.
void DestroyCreaturesAt(Game& game, const Wave& wave);

}  // namespace tolvarin
