#pragma once
// Where the world's 108 creatures start. Every world load puts each creature back
// on its starting cell, alive, with its wave kind and behaviour kind.
#include <cstdint>
#include <span>

#include "state/creature_kind.h"
#include "state/wave_kind.h"

namespace tolvarin {

struct Game;

struct CreatureStart {
  int16_t map;
  int16_t x;
  int16_t y;
  WaveKind waveKind;
  CreatureKind kind;
};

// Row k is creature k; sorted by map ascending, which the creature scans rely on.
std::span<const CreatureStart> CreatureTable();

// The placement step for map m, run after the map's file is read: places that map's
// creatures (Dir is left as it is) and, for map 73, sets SwapQR(73).
void PlaceCreatures(Game& game, int map);

}  // namespace tolvarin
