/*
 * Turns a weapon key into a wave that starts on the player's cell and flies the way the player
 * faces, provided the matching item is held.
 */
#include "rules/player/weapons.h"

#include "game/game.h"
#include "rules/player/inventory.h"

namespace tolvarin {
namespace {

struct Weapon {
  VirtualKey key;
  const char* item;
  WaveKind kind;
};

constexpr Weapon kWeapons[] = {
    {VirtualKey::I, "Freeze Beam", WaveKind::FreezeBeam},
    {VirtualKey::J, "Extinguisher", WaveKind::Extinguisher},
    {VirtualKey::K, "Shock Wave", WaveKind::ShockWave},
    {VirtualKey::M, "Napalm", WaveKind::Napalm},
};

}  // namespace

void FireWeapon(Game& game, VirtualKey KeyCode) {
  const Weapon* weapon = nullptr;
  for (const Weapon& w : kWeapons)
    if (w.key == KeyCode) weapon = &w;
  // The item is only shown, never used up.
  if (weapon == nullptr || !HasItem(game, weapon->item, false)) return;
  // Only the first kPlayerWaveSlots entries belong to the player. When all of them are in flight,
  // the key press does nothing.
  for (int slot = 0; slot < kPlayerWaveSlots; ++slot) {
    Wave& wave = game.Waves[slot];
    if (wave.Active) continue;
    wave.Active = true;
    wave.Dir = game.Facing;
    wave.X = game.Player.X;
    wave.Y = game.Player.Y;
    wave.Map = game.CurMap;
    wave.Kind = weapon->kind;
    wave.ByPlayer = true;
    return;
  }
}

}  // namespace tolvarin
