#pragma once
// The game-state record: everything a save file keeps and a state dump shows,
// plain data with the world's grid and the random generator.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/creature_kind.h"
#include "state/direction.h"
#include "state/display_state.h"
#include "state/random.h"
#include "state/tile_grid.h"
#include "state/tile_pos.h"
#include "state/wave_kind.h"

namespace tolvarin {

inline constexpr int kMaxMarks = 500;
inline constexpr int kCreatureCount = 108;
inline constexpr int kWaveCount = 10;
inline constexpr int kPlayerWaveSlots = 3;  // slots 0..2 are the player's, the rest the creatures'
inline constexpr int kExplosionCount = 5;
inline constexpr int kHazardCount = 5;

struct Creature {
  float X = 0, Y = 0, Map = 0;
  Direction Dir = Direction::Left;
  ::tolvarin::WaveKind WaveKind = WaveKind::Extinguisher;
  bool Alive = false;
  CreatureKind Kind = CreatureKind::Turret;
};

struct Wave {
  float X = 0, Y = 0, Map = 0;
  Direction Dir = Direction::Left;
  bool ByPlayer = false;
  WaveKind Kind = WaveKind::Extinguisher;
  bool Active = false;
};

struct Explosion {
  float X = 0, Y = 0;
  float Frame = 0;  // 0: free; otherwise the animation phase 1..8
};

struct Tint3 {
  int16_t R = 0, G = 0, B = 0;
};

struct TintF {
  float R = 0, G = 0, B = 0;
};

struct EventStateRecord {
  uint8_t CycleStep = 0;
  std::string CycleFrom;
  std::string CycleTo;
  int16_t ScratchRow = 0;
  int16_t ScratchCol = 0;
  int32_t TriggerStep = 0;
  int16_t EventDone = 0;
};

struct GameState {
  Random random;

  TileGrid Tiles;
  TilePos Player;
  Direction Facing = Direction::Left;
  int16_t CurMap = 0;
  int16_t NextMap = 0;
  int16_t TileStyle = 0;
  std::array<Explosion, kExplosionCount> Explosions{};
  std::array<Wave, kWaveCount> Waves{};
  std::array<Creature, kCreatureCount> Creatures{};
  std::array<WorldPos, kMaxMarks> Marks{};
  int16_t MarkCount = 0;
  std::string SaveName;
  int16_t Score = 0;
  std::vector<std::string> Items;  // position p (from 1) is Items[p - 1]
  std::array<bool, kMapCount> SwapOP{};
  std::array<bool, kMapCount> SwapST{};
  std::array<bool, kMapCount> SwapQR{};
  uint8_t OldestSwitch = 0;
  uint8_t MiddleSwitch = 0;
  TilePos RideA;
  TilePos RideB;
  int32_t FrameCount = 0;
  bool OnRideA = false;
  bool OnRideB = false;
  std::array<TilePos, kHazardCount> Hazards{};
  uint8_t Tries = 0;
  WorldPos Checkpoint;
  TintF CheckpointTint;
  bool MusicOff = false;
  EventStateRecord EventState;

  int32_t Turn = 0;  // passes of the main loop, counted from 1

  // What the game window holds of the game.
  int16_t XCnt = 0;
  DisplayState State = DisplayState::Play;
  std::string Banner;
  bool Scrolling = false;
  int32_t ScrollCount = 0;
  bool Crossing = false;
  Tint3 Tint;
  bool Finished = false;
  int64_t CreditsScroll = 0;  // fixed point: ten-thousandths of a 16-pixel unit
  int16_t HeldKey = 0;        // the key poll's own memory
};

}  // namespace tolvarin
