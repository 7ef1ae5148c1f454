#include "player/weapons.h"

#include "player/inventory.h"
#include "shell/game.h"

namespace tolvarin {
namespace {

struct Weapon {
  int keyCode;
  const char* item;
  int32_t kind;
};

constexpr Weapon kWeapons[] = {
    {73, "Freeze Beam", 3},
    {74, "Extinguisher", 0},
    {75, "Shock Wave", 1},
    {77, "Napalm", 2},
};

constexpr int kPlayerSlots = 3;  // slots 0..2 are the player's; the rest belong to the creatures

}  // namespace

void FireWeapon(Game& game, int KeyCode) {
  const Weapon* weapon = nullptr;
  for (const Weapon& w : kWeapons)
    if (w.keyCode == KeyCode) weapon = &w;
  // The item is only shown, never used up.
  if (weapon == nullptr || !HasItem(game, weapon->item, false)) return;
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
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
