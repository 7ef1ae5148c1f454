#pragma once
// What a thrown wave does, named after the weapon that fires it; a creature throws
// one kind. The numbers are the ones the dump shows and the wave pictures' rows.
#include <cstdint>

namespace tolvarin {

enum class WaveKind : int32_t {
  Extinguisher = 0,  // puts out fire; harmless to the player and to creatures
  ShockWave = 1,
  Napalm = 2,
  FreezeBeam = 3,
};

inline constexpr WaveKind kWaveKinds[] = {WaveKind::Extinguisher, WaveKind::ShockWave, WaveKind::Napalm,
                                          WaveKind::FreezeBeam};

// Every kind but the extinguisher's costs the player a try and destroys creatures.
constexpr bool Hurts(WaveKind kind) {
  return kind != WaveKind::Extinguisher;
}

}  // namespace tolvarin
